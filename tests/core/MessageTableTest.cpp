// Messages by name on one object: every handler of the name runs in the order registered, a
// message nobody handles is dropped, a destroyed receiver hears nothing, and upward messages reach
// the parents.

#include "engine/core/Object.h"
#include "engine/testing/Harness.h"

#include "core/behaviours/MessageTable.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

class Receiver : public eng::Component {
public:
    std::vector<std::string>* heard = nullptr;
    std::string tag;
    void listenTo(const std::string& name) {
        MessageTable::listenFor<int>(
            *this, name, [this, name](const int& v) { heard->push_back(tag + ":" + name + ":" + std::to_string(v)); });
    }
};

}  // namespace

TEST(MessageTable, DeliversByNameInOrderAndDropsTheRest) {
    eng::test::Harness h;
    std::vector<std::string> heard;
    eng::Object* o = eng::Object::create("Match");
    auto* a = o->addComponent<Receiver>();
    auto* b = o->addComponent<Receiver>();
    a->heard = b->heard = &heard;
    a->tag = "a";
    b->tag = "b";
    a->listenTo("goal");
    b->listenTo("goal");
    b->listenTo("miss");
    EXPECT_EQ(MessageTable::send(*o, "goal", 2), 2);
    EXPECT_EQ(MessageTable::send(*o, "nobody", 1), 0);
    EXPECT_EQ(MessageTable::send(*o, "miss", std::string("not an int")), 1) << "the handler runs; a T handler skips it";
    EXPECT_EQ(heard, (std::vector<std::string>{"a:goal:2", "b:goal:2"}));
    b->destroy();
    heard.clear();
    EXPECT_EQ(MessageTable::send(*o, "goal", 3), 1);
    EXPECT_EQ(heard, (std::vector<std::string>{"a:goal:3"}));

    eng::Object* row = eng::Object::create("Row", o);
    eng::Object* plain = eng::Object::create("Plain");
    EXPECT_EQ(MessageTable::sendUpwards(*row, "goal", 4), 1);
    EXPECT_EQ(MessageTable::sendUpwards(*plain, "goal", 4), 0);
    EXPECT_EQ(heard.back(), "a:goal:4");
}
