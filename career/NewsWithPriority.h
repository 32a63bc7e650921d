#pragma once
// One candidate news line.

/** A news id the news rules offer, and whether it is drawn before the ordinary ones. */
struct NewsWithPriority {
    NewsWithPriority(int newsID, bool high) : id(newsID), highPriority(high) {}
    int id;
    bool highPriority;
    bool operator==(const NewsWithPriority&) const = default;
};
