#pragma once
// Registers the cloud replay screens' templates, built in code in the menus'
// look: the browser ("ui/replay/ReplayCloudView") with its two tabs, page
// controls, list and busy overlay, its row ("ui/replay/ReplayCloudRender")
// and the upload dialog ("ui/replay/UploadReplayView").

/** The cloud screens' templates. */
class CloudScreensBuilder {
public:
    static void registerTemplates();
};
