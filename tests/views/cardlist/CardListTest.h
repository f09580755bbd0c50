/*
 * Gives the card list tests a player and short helpers to fill its memory. The constructor loads
 * the sample world and replaces the achievements and the formation; each helper then creates a
 * record, gives it the next id and stores it in the shared memory, which the views under test
 * read.
 */
#pragma once

#include "Classes/module/LUserAchievements.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/module/LUserFormation.h"
#include "Classes/module/LUserSkill.h"
#include "Classes/specs/LEquipSpec.h"
#include "Classes/specs/LMainSpec.h"
#include "Classes/views/common/LTextTooltipView.h"
#include "tests/support/SampleWorld.h"
#include "tests/support/ViewTest.h"

/// A player of the sample world, with 50 supply and no cards yet.
class CardListTest : public support::ViewTest {
protected:
    // Cards of the sample world.
    static constexpr unsigned BEE = 10910, SNAIL = 11810, MOUSE = 12310, LIZARD = 13610, HARE = 10520, FROG = 12220,
                              HEDGEHOG = 11320, FOX = 10130, WOLF = 10440, TIGER = 10650, TREASURE = 90540;
    static constexpr unsigned BLADE = 60340;
    static constexpr Size LIST_SIZE{640, 1120};

    CardListTest() {
        support::loadSampleWorld();
        engine::director().setFrameSize(LIST_SIZE);
        memory.achievements(parse<LUserAchievements>(R"({"newbie_flag": 32})"));
        memory.formation(LUserFormation::create());
    }

    // The first record gets id 101. Cards, weapons and skills draw from the same counter, so no
    // two records of a test share an id.
    LUserCard* own(unsigned cardId, unsigned level = 1) {
        auto* card = LUserCard::create(LMainSpec::getCardById(cardId));
        card->recordId(++lastRecord);
        card->level(level);
        memory.mainCards().add(card);
        return card;
    }
    // The link is written on both sides, since the weapon names its card and the card names its
    // weapon.
    LUserEquipCard* arm(LUserCard* card, unsigned level = 1) {
        auto* weapon = LUserEquipCard::create(LEquipSpec::getEquipById(BLADE));
        weapon->recordId(++lastRecord);
        weapon->level(level);
        weapon->main(card->recordId());
        card->weapon(weapon->recordId());
        memory.equipments().add(weapon);
        return weapon;
    }
    // The slot is a pointer to one of the card's skill properties, so one helper serves the
    // normal, active and special skill.
    LUserSkill* teach(LUserCard* card, Property<unsigned> LUserCard::*slot) {
        (card->*slot)(++lastRecord);
        return memory.getUserSkillByRecordId(lastRecord);
    }

    /// Closes the tooltip that shows and answers its text, or its title if it has one.
    static std::string takeTooltip() {
        std::string text;
        engine::director().runningScene()->forEachDescendant([&](engine::Node* node) {
            if (auto* plain = cast<LTextTooltipView>(node)) text = plain->lblValue()->text();
            if (auto* titled = cast<LTextTooltipWithTitleView>(node)) text = titled->lblTitle()->text();
        });
        mlib::MScreenManager::closeAllPopups();
        run(0.1f);
        return text;
    }

    unsigned lastRecord = 100;
};
