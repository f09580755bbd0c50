#include "Classes/views/guild/LGuildJoinCreateTab.h"
#include "engine/controls/EditBox.h"
#include "tests/support/ViewTest.h"

namespace {

using GuildFields = support::ViewTest;

// The search's words, typed or waiting, are outlined to stand out on the field; the founding form's name waits without.
TEST_F(GuildFields, TheSearchIsOutlinedAndTheNewNameWaitsPlain) {
    const Ref<LGuildJoinCreateTab> tab = LGuildJoinCreateTab::createWithCCB(engine::winSize());
    auto* search = dynamic_cast<engine::EditBox*>(tab->findByName("txtSearchBox"));
    auto* name = dynamic_cast<engine::EditBox*>(tab->findByName("txtName"));
    ASSERT_TRUE(search && name);
    for (const engine::Label* label : {search->textLabel(), search->placeholderLabel()}) {
        EXPECT_FLOAT_EQ(label->strokeSize(), 2);
        EXPECT_EQ(label->strokeColor(), (engine::Color3{0, 0, 0}));
    }
    EXPECT_FLOAT_EQ(name->placeholderLabel()->strokeSize(), 0);
}

}  // namespace
