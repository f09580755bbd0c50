#pragma once

#include <array>
#include <vector>

#include "Classes/views/common/View.h"
#include "mlib/c++/Json.h"
#include "mlib/c++/MEventDispatcher.h"

namespace mlib {
class MEvent;
class MGrid;
}  // namespace mlib
class LPVPCellView;
class LPVPRecord;
class LPVPSignUp;
class LUserCardViewMedium;
class MScrollView;

/// The tournament's sign-up: what it is, the time left to sign up, and the button.
class LSignUpView : public FromLayout<LSignUpView, "SignUpView.ccbi">, public mlib::MEventDispatcher {
public:
    /// Its context is the sign-up reply's body, a Json::Value, for the length of the dispatch.
    static constexpr const char* EVENT_PVP_HAS_SIGN_UP = "EVENT_PVP_HAS_SIGN_UP";

    void endTime(unsigned time) { signUpEnds = time; }
    void reloadData() { countDown(); }
    void countDown();
    void onEnterTransitionFinished() override;
    void onSignUpTapped();

private:
    void bind(engine::Bindings& layout) override;

    unsigned signUpEnds = 0;
    Ref<engine::Layer> layerTips, layerCountDown;
    Ref<engine::Scale9Sprite> spriteBg, spriteSeperate;
    Ref<engine::Label> lblTitle, lblTime, lblDes;
};

/// The six places of the team that the player's entry fights with, its ability, and the sync of the current team.
class LPVPBandView : public FromLayout<LPVPBandView, "PVPBandView.ccbi">, public mlib::MEventDispatcher {
public:
    static constexpr const char* EVENT_PVP_CHANGE_FORMATION = "EVENT_PVP_CHANGE_FORMATION";
    using Place = std::vector<unsigned>;

    void band(const std::array<Place, 6>& places) { positions = places; }
    void battleAbility(unsigned ability) { shownAbility = ability; }
    unsigned battleAbility() const { return shownAbility; }
    void reloadData();
    void canChangeFormation(bool can);
    void onChangeTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    std::array<Place, 6> positions{};
    unsigned shownAbility = 0;
    Ref<mlib::MGrid> gridBand, gridBandBg;
    Ref<engine::Label> lblAbility;
    Ref<engine::Button> btnChange;
};

/// The rounds: the phase with its count-down, and two pages, the entry's team and the match of the round.
class LPVPDetailView : public FromLayout<LPVPDetailView, "PVPDetailView.ccbi"> {
public:
    Property<Ref<LPVPSignUp>> infoSelf;
    Property<Ref<LPVPSignUp>> infoOppo;
    Property<Ref<LPVPRecord>> pvpRecord;
    Property<unsigned> round;
    Property<unsigned> nextTime;

    void setParams(unsigned status, unsigned phaseEnd, const Json::Value& context);
    void reloadData();
    void countDown();
    void onEnter() override;

    void onLeftTapped();
    void onRightTapped();
    void onRecordTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onScrolled();
    void onChangeFormation();
    void showArrowEff(engine::Sprite* arrow);
    void markRecordRead();

    unsigned status = 0, phaseEnd = 0;
    Ref<engine::Layer> layerInfo;
    Ref<MScrollView> viewScroll;
    Ref<LPVPBandView> viewPVPBand;
    Ref<LPVPCellView> viewPVPCell;
    Ref<engine::Label> lblDes, lblTime;
    Ref<engine::Sprite> spriteLeft, spriteRight, spriteNotify;
    Ref<engine::Button> btnLeft, btnRight;
};

/// The end of the tournament: the champion, his flowers, one to give, his final to watch and the records.
class LPVPChampionView : public FromLayout<LPVPChampionView, "PVPChampionView.ccbi"> {
public:
    void setParams(unsigned status, unsigned phaseEnd, const Json::Value& context);
    void reloadData();
    void onEnter() override;

    unsigned flowers() const { return flowerCount; }
    unsigned pvpRecordId() const { return finalRecord; }
    LPVPSignUp* champion() const { return winner; }

    void onPlayTapped();
    void onPresentTapped();
    void onRecordTapped();

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    unsigned totalSignUp = 0, flowerCount = 0, finalRecord = 0;
    bool hasPresent = false, hasSignUp = false;
    Ref<LPVPSignUp> winner;
    Ref<engine::Label> lblName, lblLevel, lblServer, lblAbility, lblFlowers;
    Ref<LUserCardViewMedium> viewCard;
    Ref<engine::Button> btnPresent, btnPlay;
    Ref<engine::Node> nodeFlower, nodeFly;
    Ref<engine::Sprite> spritePresentNotify, spriteRecordNotify;
    Ref<engine::Layer> layerRecord;
};
