#pragma once
// The picture tutorial pop-up ("ui/TutoImageView"): one of three pictures
// with its text; the kick scene stands still (time scale 0) while it is open.

#include "engine/core/Component.h"

/** The picture tutorial. */
class TutoImageView : public eng::Component {
public:
    /** Picture 0 (the kick), 1 (a cancelled drag) or 2. */
    int type = 0;

    /** Opens picture type and stops game time; null without the template. */
    static TutoImageView* create(int type);
    /** The close button: game time runs again, the pop-up goes, the click sounds. */
    void close();

    /** Shows picture type alone (it is painted the first time it shows). */
    void showPicture();

    void start() override;
    /** Builds the template (registered by the kick scene's templates). */
    static eng::Object* build(eng::Object* parent);
};
