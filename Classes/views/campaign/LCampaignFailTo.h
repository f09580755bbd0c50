#pragma once

#include <array>
#include <vector>

#include "Classes/network/LHttpRequest.h"
#include "Classes/views/common/View.h"

class LCampaignConfigSpec;
class LUserCard;
class LUserEquipCard;

/// The ways in which a beaten team could grow, in the order in which they are offered. A "B" kind stands in for its
/// "A" kind when the player lacks the means.
enum kToTravelTo_t {
    TRAVEL_EVOLVE_CARD_A = 1,
    TRAVEL_ENHANCE_CARD_A,
    TRAVEL_EVOLVE_EQUIP_A,
    TRAVEL_ENHANCE_EQUIP_A,
    TRAVEL_SPECIAL_CAMPAIGN,
    TRAVEL_RECRUIT,
    TRAVEL_EVOLVE_CARD_B,
    TRAVEL_EVOLVE_EQUIP_B,
    TRAVEL_ENHANCE_CARD_B,
    TRAVEL_ENHANCE_EQUIP_B,
};

/// The advice of the defeat panel: three buttons, each of which ends the lost run and leads to a way of growing.
class LCampaignFailTo : public FromLayout<LCampaignFailTo, "CampaignFailTo.ccbi"> {
public:
    using Cards = Array<LUserCard>;

    /// Looks at the team and shows the advice; false when there is none.
    bool showLost();

    /// The run has been closed with the server already.
    Property<bool> isManualQuit;

    // DefeatAdvice.cpp. Each picks at random among its equally good candidates, and answers null without any.
    static std::vector<kToTravelTo_t> adviceFor(const Cards& team);
    static LUserCard* getEvolveUserCardByA(const Cards& team);
    static LUserCard* getEvolveUserCardByB(const Cards& team);
    static LUserCard* getEnhanceUserCardByA(const Cards& team);
    static LUserCard* getEnhanceUserCardByB(const Cards& team);
    static LUserEquipCard* getEvolveEquipByA(const Cards& team);
    static LUserEquipCard* getEvolveEquipByB(const Cards& team);
    static LUserEquipCard* getEnhanceEquipByA(const Cards& team);
    static LUserEquipCard* getEnhanceEquipByB(const Cards& team);
    static LCampaignConfigSpec* getCampaignActivity();
    /// The best recruiting coupon that the player has, or 0.
    static unsigned getCallCardPropId();

private:
    static constexpr size_t BUTTON_COUNT = 3;

    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void itemChange();
    void onTravelTo(kToTravelTo_t kind);
    /// Once: the scene is left for the way chosen.
    void setOff(kToTravelTo_t kind);
    void travelTo(kToTravelTo_t kind);

    std::array<Ref<engine::Button>, BUTTON_COUNT> btnTravelTo;
    std::array<Ref<engine::Label>, BUTTON_COUNT> lblFucName;
    Cards bandUserCardList;
    std::vector<kToTravelTo_t> advice;
    RequestLock committing;
    bool hasSetOff = false;
};
