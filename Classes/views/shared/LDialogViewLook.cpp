/*
 * Draws one line of a conversation. refreshDialog fills in the speaker, the text and the backdrop,
 * then has adjustLayout fit the box around them. The layout steps depend on their order: the box
 * gets its height from the text, the portrait is set against its side, the box is placed by that
 * height, and only then can it be moved off what the guide marks. Heights start from the sizes
 * saved in onLoaded, so a short line after a long one gets a small box again.
 */
#include <algorithm>

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUser.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/specs/LDialogueConfigSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/utils/Labels.h"
#include "Classes/views/shared/LDialogView.h"
#include "Classes/views/shared/LTalkLayer.h"
#include "engine/controls/Button.h"
#include "engine/render/Scale9Sprite.h"
#include "engine/scene/Director.h"
#include "engine/text/Label.h"
#include "mlib/ccext/MRemoteSprite.h"

namespace {

// Compared with the line's background value; any other number shows no shade.
enum Backdrop { SHADE_AT_TOP = 1, SHADE_AT_BOTTOM = 2, SHADE_EVERYWHERE = 3 };
/// Any other location is the height of the box's centre in percent.
enum Location { AT_BOTTOM = 0, AT_TOP = 100 };

constexpr unsigned HELPER_POSITION = 6;
constexpr float SCREEN_MARGIN = 20;
constexpr float TEXT_MARGIN = 20;
// How far the portrait sticks out past the side of the box.
constexpr float PORTRAIT_OVERHANG = 60;
// Added to the whole width and height. The background is centred on the box, so it stands out 2 at
// each side and 10 above and below.
constexpr Size BACKGROUND_OVERHANG{4, 20};

struct Speaker {
    std::string name;
    std::string portrait;
};

// The captain's lines carry the player's nickname with the captain card's picture, and either is
// left empty when the profile, team or card is missing. A helper who is not a main card has a
// picture but no name. For other speakers the card id picks the picture: 12 gives images/12_m.png.
Speaker speakerOf(const LDialogueConfigSpec& row) {
    const auto* memory = LMemory::SharedInstance();
    const LUserFormation* team = memory->formation();
    if (row.card_id() == LDialogueConfigSpec::SPEAKER_CAPTAIN) {
        const LUserCard* captain = team ? memory->getUserCard(team->captain()) : nullptr;
        return {memory->hostProfile() ? memory->hostProfile()->nickname() : "", captain ? captain->srcMedium() : ""};
    }
    if (row.card_id() == LDialogueConfigSpec::SPEAKER_HELPER) {
        const auto* helper =
            team ? memory->getUserCard(team->getRecordIdForDialogByPosition(HELPER_POSITION)) : nullptr;
        if (!helper) return {};
        return {helper->isMainCard() ? helper->mainSpec()->name() : "", helper->srcMedium()};
    }
    return {row.name(), engine::format("images/%d_m.png", row.card_id())};
}

Size higher(Size size, float extra) {
    return {size.width, size.height + extra};
}

}  // namespace

void LDialogView::refreshDialog(LDialogueConfigSpec* row) {
    btnShowAllText()->setVisible(true);
    showSpeaker(row);
    // Stops the typing of a line that was left early before the new text is set.
    talkLayer()->unschedule(&LTalkLayer::updateWords);
    talkLayer()->setShowtTextEffect(lblText(), row->content());
    // Hidden until the text is typed out, when coverTarget lays it over the target again.
    btnTarget()->setVisible(false);
    layerClick()->setVisible(row->show_continue_button() != 0);
    showBackdrop(row->background());
    adjustLayout(row);
}

void LDialogView::showSpeaker(LDialogueConfigSpec* row) {
    const Speaker speaker = speakerOf(*row);
    const LUser* player = LMemory::SharedInstance()->hostProfile();
    if (row->card_id() == LDialogueConfigSpec::SPEAKER_CAPTAIN && player)
        lutils::set_legend_name_color(charName(), "", player->isLegend());
    charName()->setText(speaker.name);
    layerChar()->setVisible(!speaker.portrait.empty());
    spriteChar()->setSrc(speaker.portrait);
}

// The sketch stands in for the portrait during a download, so just one of the two is visible.
void LDialogView::showSketch(bool isDownloading) {
    spriteChar()->setVisible(!isDownloading);
    spriteCardSketch()->setVisible(isDownloading);
}

void LDialogView::showBackdrop(int background) {
    DialogBgMaskWhole()->setVisible(background == SHADE_EVERYWHERE);
    engine::Sprite* shade = DialogBgMask();
    shade->setVisible(background == SHADE_AT_TOP || background == SHADE_AT_BOTTOM);
    shade->setFlippedY(background == SHADE_AT_BOTTOM);
    // One sprite serves both edges. Turned over for the bottom, it is placed at its scaled height,
    // so 100 at a factor of 2 gives 200; for the top it is placed at the dialog's full height.
    shade->setPositionY(shade->isFlippedY() ? shade->height() * engine::director().contentScaleFactor() : height());
}

void LDialogView::adjustLayout(LDialogueConfigSpec* row) {
    fitBoxTo(row->content());
    placeSpeaker(row->char_pos());
    placeBox(row->location());
    keepClearOfMark();
}

void LDialogView::fitBoxTo(const std::string& text) {
    lblTextTmp()->setText(text);
    // The hidden label holds the whole text at once and so gives the final height before typing
    // begins. A text of 150 in a loaded height of 110 adds 40; a shorter one adds 0, so the box
    // does not shrink below its loaded size.
    const float extra = std::max(lblTextTmp()->height() - loaded.talk.height, 0.f);
    const Size box = higher(loaded.container, extra);
    const float contentHeight = box.height > loaded.content.height ? box.height : loaded.content.height + extra;
    viewContent()->setContentSize({loaded.content.width, contentHeight});
    layerContainer()->setContentSize(box);
    viewText()->setContentSize(higher(loaded.text, extra));
    talkLayer()->setContentSize(higher(loaded.talk, extra));
    btnShowAllText()->setContentSize(box);

    const float factor = engine::director().contentScaleFactor();
    spriteDialogBg()->setPreferredSize(
        {(box.width + BACKGROUND_OVERHANG.width) / factor, (box.height + BACKGROUND_OVERHANG.height) / factor});
    spriteDialogBg()->setPosition(box.center());
    layerNameBG()->setPosition(0, box.height);
    charName()->setPosition(0, viewText()->height());
    talkLayer()->setPosition(0, 0);
    lblText()->setPositionY(talkLayer()->height());
}

// With a portrait 200 wide, 140 lies inside the box. On the left it starts at -60 and the text at
// 140; on the right of a box 600 wide it starts at 460 and the text at 20. Any other side leaves
// both where they were.
void LDialogView::placeSpeaker(int side) {
    const float portraitInside = layerChar()->width() - PORTRAIT_OVERHANG;
    if (side == LDialogueConfigSpec::SIDE_LEFT) {
        layerChar()->setPositionX(-PORTRAIT_OVERHANG);
        viewText()->setPositionX(portraitInside);
    } else if (side == LDialogueConfigSpec::SIDE_RIGHT) {
        layerChar()->setPositionX(layerContainer()->width() - portraitInside);
        viewText()->setPositionX(TEXT_MARGIN);
    }
}

// The anchor changes with the place, so that the margin is measured from the box's nearest edge.
// On a height of 960 with a box of 200, location 50 centres it at 480. Location 5 would put its
// lower edge at -52, so it rests on the bottom margin instead.
void LDialogView::placeBox(int location) {
    const auto place = [this](float anchorY, float y) {
        viewContent()->setAnchorPoint({0.5f, anchorY});
        viewContent()->setPositionY(y);
    };
    const float halfBox = viewContent()->height() / 2;
    const float middle = location / 100.f * height();
    if (location == AT_BOTTOM || (location != AT_TOP && middle - halfBox < SCREEN_MARGIN)) {
        place(0, SCREEN_MARGIN);
    } else if (location == AT_TOP || middle + halfBox > height() - SCREEN_MARGIN) {
        place(1, height() - SCREEN_MARGIN);
    } else {
        place(0.5f, middle);
    }
}
