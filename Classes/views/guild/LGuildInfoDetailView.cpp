/*
 * A popup about one guild, with or without a bar for joining it. Open() builds the view, fills it
 * through guild(), sets the bar through joinEnable() and only then shows it. The texts come from
 * reloadData(), the positions from adjust(), and neither calls the other.
 */
#include "Classes/views/guild/LGuildInfoDetailView.h"

#include "Classes/module/LGuild.h"
#include "Classes/utils/Guild.h"
#include "Classes/views/guild/GuildLooks.h"
#include "mlib/ccext/MRemoteSprite.h"
#include "mlib/ccext/MScreenManager.h"

using namespace engine;

const LayoutLoader<LGuildInfoDetailView> LGuildInfoDetailViewLoader;

namespace {
constexpr float MARGIN = 10;
}

LGuildInfoDetailView* LGuildInfoDetailView::Open(LGuild* guild, bool joinEnable) {
    if (!guild) return nullptr;
    auto* view = createWithCCB(director().winSize());
    view->guild(guild);
    // Needed even for false, as this call is what leads to adjust(); guild() fills in texts and
    // badge but lays nothing out.
    view->joinEnable(joinEnable);
    mlib::MScreenManager::popup(view);
    return view;
}

void LGuildInfoDetailView::bind(Bindings& layout) {
    layout.member("spriteBG", spriteBG);
    layout.member("layerTitle", layerTitle);
    layout.member("layerContent", layerContent);
    layout.member("lblName", lblName);
    layout.member("lblFounder", lblFounder);
    layout.member("spriteBadge", spriteBadge);
    layout.member("lblLevel", lblLevel);
    layout.member("lblMember", lblMember);
    layout.member("layerIntroduction", layerIntroduction);
    layout.member("lblIntroduction", lblIntroduction);
    layout.member("layerJoin", layerJoin);
    layout.tap("onCloseTapped", [this] { mlib::MScreenManager::closePopup(this); });
    layout.tap("onJoinTapped", this, &LGuildInfoDetailView::onJoinTapped);
}

void LGuildInfoDetailView::onLoaded() {
    layerJoin->setVisible(false);
}

void LGuildInfoDetailView::guild(LGuild* guild) {
    guild_ = guild;
    reloadData();
}

void LGuildInfoDetailView::reloadData() {
    if (!guild_) return;
    lblName->setText(guild_->name());
    lblFounder->setText(guild_->founderName());
    // Takes the former guild's effect off the badge before showBadge() supplies the next, which
    // may be null.
    if (spriteEff) std::exchange(spriteEff, nullptr)->removeFromParent();
    spriteEff = guild::showBadge(spriteBadge, guild_->usedBadgeId());
    lblLevel->setText(std::to_string(guild_->level()));
    lblMember->setText(guild::memberCount(guild_));
    lblIntroduction->setText(guild_->introduction());
}

void LGuildInfoDetailView::joinEnable(bool enable) {
    // adjust() reads this visibility to find the bar's height, so it has to be set first.
    layerJoin->setVisible(enable);
    adjust();
}

// Keeps title, content and bar together centred on the view's own height. With a height of 400 and
// a bar of 80, the title's top is at 440 and the bar reaches from 40 down to -40; the middle is
// 200, as it is without a bar. The frame, 490 high from 440, ends at -50.
void LGuildInfoDetailView::adjust() {
    const Size size = contentSize();
    const Size title = layerTitle->contentSize();
    const float joinHeight = layerJoin->isVisible() ? layerJoin->height() : 0;
    const float centre = size.width / 2;
    for (Node* part : {layerTitle.get(), layerContent.get(), layerJoin.get()}) {
        // A layer that ignores its anchor is placed by its lower left corner; the positions below
        // are meant for the middle of the top edge.
        part->setIgnoresAnchorForPosition(false);
        part->setAnchorPoint({0.5f, 1});
    }
    // The frame and the title stand on the join bar, when there is one.
    spriteBG->setContentSize({size.width + MARGIN, size.height + joinHeight + MARGIN});
    layerTitle->setPosition(centre, size.height + joinHeight / 2);
    layerJoin->setPosition(centre, joinHeight / 2);
    spriteBG->setAnchorPoint({0.5f, 1});
    spriteBG->setPosition(layerTitle->position());
    layerContent->setPosition(centre, layerTitle->positionY() - title.height);
}

void LGuildInfoDetailView::onJoinTapped() {
    lutils::request_for_join_guild(guild_);
}
