#pragma once
// The card of a retired player's whole career: titles, goals, assists and
// scoring crowns. Nothing retires a player yet.

#include "engine/core/Component.h"

#include <string>

/** The retirement card ("ui/league/RetireView"). */
class RetireView : public eng::Component {
public:
    static inline const std::string TEMPLATE = "ui/league/RetireView";
    static RetireView* create();
    /** The career's totals in a sentence. */
    static std::string getStr();
    void close();
    void start() override;
    static void registerTemplate();

private:
    bool closing_ = false;
};
