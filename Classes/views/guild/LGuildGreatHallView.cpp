/*
 * Runs the guild hall: two pages in one layout, of which type() shows one, and the editing of the
 * guild's introduction. On entering, the hall hands the guild from LMemory to the info page, whose
 * guild() setter fills the labels through reloadData(). The info page itself requests the members
 * and the badge ids in the background and redraws the badge when the ids arrive. When editing
 * ends, textViewReturn() trims the text with guild::fitIntroduction() and sends what the field
 * then holds.
 */
#include "Classes/views/guild/LGuildGreatHallView.h"

#include "Classes/memory/LMemory.h"
#include "Classes/module/LGuild.h"
#include "Classes/module/LGuildBadge.h"
#include "Classes/network/LMessageCenter.h"
#include "Classes/utils/Animations.h"
#include "Classes/utils/CardLooks.h"
#include "Classes/utils/Guild.h"
#include "Classes/views/guild/GuildLooks.h"
#include "Classes/views/guild/LGuildRankView.h"
#include "Classes/views/home/MainScene.h"
#include "Classes/views/shared/LTabButton.h"
#include "Classes/views/shared/LTabTop.h"
#include "mlib/ccext/MRemoteSprite.h"

using namespace engine;

const LayoutLoader<LGuildGreatHallView> LGuildGreatHallViewLoader;
const LayoutLoader<LGuildGreatHallInfoView> LGuildGreatHallInfoViewLoader;

namespace {

constexpr int LONGEST_INTRODUCTION = 500;
constexpr std::size_t MOST_BYTES = 210;
constexpr std::size_t BYTES_A_LINE = 33;
constexpr int MOST_LINES = 5;

LMemory& memory() {
    return *LMemory::SharedInstance();
}

// In UTF-8 a byte whose top two bits are 10 continues a character: 0xBD does, while 0xE4 begins
// one.
bool continuesCharacter(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

}  // namespace

// Counts bytes, not characters. From 210 bytes up the text is cut at the start of a character;
// below that its lines are reckoned and a cut falls after a newline.
std::string guild::fitIntroduction(const std::string& text) {
    const std::size_t length = text.size();
    if (length >= MOST_BYTES) {
        // text[cut] is the first byte dropped, so it has to begin a character. With one ASCII
        // letter before three-byte characters, byte 210 ends the character begun at 208, and cut
        // steps back to 208. For exactly 210 bytes it reads the string's closing null, which stops
        // the loop at once.
        std::size_t cut = MOST_BYTES;
        while (cut > 0 && continuesCharacter(static_cast<unsigned char>(text[cut]))) --cut;
        return text.substr(0, cut);
    }
    // A long line counts as several; the text ends after the last newline that keeps it within the lines.
    int lines = static_cast<int>(length / BYTES_A_LINE);
    // Starting at the end keeps a text whole if no newline moves the cut: 200 bytes without one
    // count as 200 / 33 = 6 lines, yet all 200 come back. For an empty text this wraps round, but
    // lines stays 0 and the text is returned as it is.
    std::size_t cut = length - 1;
    for (std::size_t i = 0; i < length; ++i) {
        if (text[i] != '\n') continue;
        // Ten lines of one letter and a newline are 20 bytes and start from 0. The sixth newline,
        // at index 11, is the last to pass, so 12 bytes are returned.
        if (++lines <= MOST_LINES + 1) cut = i;
    }
    return lines > MOST_LINES && length > 0 ? text.substr(0, cut + 1) : text;
}

// ---- The hall ----

void LGuildGreatHallView::bind(Bindings& layout) {
    layout.member("tabTop", tabTop);
    layout.member("btnGreatHall", btnGreatHall);
    layout.member("btnRank", btnRank);
    layout.member("viewInfo", viewInfo);
    layout.member("viewRank", viewRank);
    layout.tap("onGreatHallTapped", [this] { type(TYPE_INFO); });
    layout.tap("onRankTapped", [this] { type(TYPE_RANK); });
    layout.tap("onChatTapped", lutils::open_guild_chat_view);
    layout.tap("onBackTapped", [] { MainScene::switchTab(TAB_HOME, nullptr, true); });
}

void LGuildGreatHallView::onLoaded() {
    tabTop->tabTop()->adjustBtnBG(2);
    type(TYPE_INFO);
}

void LGuildGreatHallView::type(Type type) {
    type_ = type;
    btnGreatHall->setSelected(type == TYPE_INFO);
    btnRank->setSelected(type == TYPE_RANK);
    viewInfo->setVisible(type == TYPE_INFO);
    viewRank->setVisible(type == TYPE_RANK);
}

void LGuildGreatHallView::onEnterTransitionFinished() {
    FromLayout::onEnterTransitionFinished();
    // Until this call the info page has no guild, and its reloadData() returns without touching
    // the labels.
    viewInfo->guild(memory().guild());
}

// ---- The page about the guild ----

void LGuildGreatHallInfoView::bind(Bindings& layout) {
    layout.member("lblName", lblName);
    layout.member("lblFounder", lblFounder);
    layout.member("spriteBadge", spriteBadge);
    layout.member("lblLevel", lblLevel);
    layout.member("lblMember", lblMember);
    layout.member("lblWealth", lblWealth);
    layout.member("textViewIntroduction", textViewIntroduction);
    layout.member("btnEdit", btnEdit);
    layout.member("spriteMemberNofity", spriteMemberNofity);
    const auto toBadges = [] { MainScene::switchTab(TAB_GUILD_BADGES, nullptr, true); };
    layout.tap("onBadgeIconTapped", toBadges);
    layout.tap("onBadgeTapped", toBadges);
    layout.tap("onEditTapped", [this] { textViewIntroduction->setFocus(); });
    layout.tap("onDonateTapped", [] { MainScene::switchTab(TAB_GUILD_DONATE, nullptr, true); });
    layout.tap("onUpgradeTapped", [] { MainScene::switchTab(TAB_GUILD_UPGRADE, nullptr, true); });
    layout.tap("onMemberTapped", [] { MainScene::switchTab(TAB_GUILD_RECRUIT, nullptr, true); });
}

void LGuildGreatHallInfoView::onLoaded() {
    textViewIntroduction->setMaxLength(LONGEST_INTRODUCTION);
    textViewIntroduction->setDelegate(this);
    // Only the edit button opens the keyboard.
    textViewIntroduction->setEnabled(false);
}

void LGuildGreatHallInfoView::onEnterTransitionFinished() {
    InLayout::onEnterTransitionFinished();
    lutils::run_notify_lantern_animate(spriteMemberNofity);
    lutils::open_change_guild_name_if_need(lblName);
    LMessageCenter::SharedInstance()->getGuildMembers()->sendInBackground();
    auto* badges = LMessageCenter::SharedInstance()->getGuildBadgeIds();
    // The answer may come after the page is left or its guild is unset: the Ref covers the first,
    // the null check in updateGuildBadge() the second.
    badges->onSuccess([self = Ref(this)] { self->updateGuildBadge(); });
    badges->sendInBackground();
}

void LGuildGreatHallInfoView::guild(LGuild* guild) {
    guild_ = guild;
    reloadData();
}

void LGuildGreatHallInfoView::reloadData() {
    if (!guild_) return;
    updateGuildBadge();
    lblName->setText(guild_->name());
    lblFounder->setText(guild_->founderName());
    lblLevel->setText(std::to_string(guild_->level()));
    lblMember->setText(guild::memberCount(guild_));
    lblWealth->setText(std::to_string(guild_->wealth()));
    textViewIntroduction->setText(guild_->introduction());
    btnEdit->setVisible(guild_->checkPermission(memory().guildInfo(), LGuild::EDIT_INTRODUCTION));
    spriteMemberNofity->setVisible(memory().hasGuildAppNotify());
}

void LGuildGreatHallInfoView::updateGuildBadge() {
    if (!guild_) return;
    // Without this, repeated calls would pile effects upon the badge. exchange() empties the field
    // first, while the Ref it returns holds the sprite until it is off its parent.
    if (spriteEff) std::exchange(spriteEff, nullptr)->removeFromParent();
    spriteBadge->setSrc(LGuildBadge::getUsedBadgeImageWithId(guild_->usedBadgeId()));
    spriteEff = lutils::run_badge_effect_if_need(spriteBadge, guild_->usedBadgeId());
}

void LGuildGreatHallInfoView::textViewReturn(mlib::MTextView* view) {
    const std::string text = view->getText();
    const std::string fitted = guild::fitIntroduction(text);
    if (fitted != text) view->setText(fitted);
    // Read from the field again after the trim, so that the player sees the same text that is
    // sent.
    LMessageCenter::SharedInstance()->updateIntroduction(view->getText())->send();
    view->keyboardDidHide();
}
