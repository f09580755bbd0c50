#pragma once

#include <array>
#include <string>

#include "Classes/views/common/View.h"

class LUserProp;

/// Which scroll a set view shows: 0 the two-piece, 1 the four-piece, 2 (and any other value) the six-piece one.
enum FragmetnType_t : unsigned { FragmentTwo = 0, FragmentFour = 1, FragmentSix = 2 };

/// A scroll's pieces with the owned amount of each. A piece that is not owned shows grey, or not at all.
class LFragmentBase : public engine::Layer, public engine::LayoutClient {
public:
    bool hideFragmentIfEmpty() const { return hideIfEmpty; }
    void hideFragmentIfEmpty(const bool& hide) { hideIfEmpty = hide; }
    void updateByEmpty(engine::Node* colour, engine::Node* grey) const;

    virtual void reloadData() = 0;
    virtual void hideCount() = 0;
    /// The number of complete scrolls: 0 while a piece is missing, else the smallest amount.
    virtual unsigned getMinCount() const = 0;
    /// Every owned stack of the scroll's pieces.
    virtual Set<LUserProp> getData() const = 0;

private:
    bool hideIfEmpty = false;
};

/// The scroll of N pieces, whose props are of family 50 + N / 2 and whose pictures are "spirit/{N/2}_K.png".
template <unsigned N>
class LFragmentSet : public LFragmentBase {
public:
    static constexpr unsigned PIECES = N;
    static constexpr unsigned FAMILY = 50 + N / 2;

    void reloadData() override;
    void hideCount() override;
    unsigned getMinCount() const override;
    Set<LUserProp> getData() const override;
    void onEnterTransitionFinished() override;

    engine::Label* lblCount(unsigned piece) const { return pieces[piece - 1].count.get(); }
    engine::Sprite* sprit(unsigned piece) const { return pieces[piece - 1].colour.get(); }
    LUserProp* data(unsigned piece) const { return pieces[piece - 1].owned; }
    engine::Sprite* spriteGray(unsigned piece) const { return pieces[piece - 1].grey.get(); }

    static std::string pictureOf(unsigned piece) {
        return "spirit/" + std::to_string(N / 2) + "_" + std::to_string(piece) + ".png";
    }

protected:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

private:
    struct Piece {
        Ref<engine::Label> count;
        Ref<engine::Sprite> colour;
        LUserProp* owned = nullptr;  ///< borrowed from the client state for one drawing
        Ref<engine::Sprite> grey;
    };
    std::array<Piece, N> pieces;
};

class LFragmentTwo : public FromLayout<LFragmentTwo, "FragmentTwo.ccbi", LFragmentSet<2>> {};
class LFragmentFour : public FromLayout<LFragmentFour, "FragmentFour.ccbi", LFragmentSet<4>> {};
class LFragmentSix : public FromLayout<LFragmentSix, "FragmentSix.ccbi", LFragmentSet<6>> {};

/// Shows the three set views; only the one of its type is visible.
struct FragmentTrio {
    Ref<LFragmentTwo> fragmentTwo;
    Ref<LFragmentFour> fragmentFour;
    Ref<LFragmentSix> fragmentSix;

    void bind(engine::Bindings& layout);
    LFragmentBase* of(FragmetnType_t type) const;
    void showOnly(FragmetnType_t type) const;
    void reloadAll() const;
};

/// The popup of a scroll that is not complete: every piece with the amount owned.
class LFragmentDetailView : public FromLayout<LFragmentDetailView, "FragmentDetailView.ccbi"> {
public:
    void setType(FragmetnType_t type);
    Set<LUserProp> getData() const;
    void reloadData();
    void onEnterTransitionFinished() override;

private:
    void bind(engine::Bindings& layout) override;
    void onCloseTapped();

    FragmentTrio sets;
    FragmetnType_t type = FragmentTwo;
};

/// A scroll on the exploration page: its pieces, a frame, the number of complete scrolls and a glow when there is one.
class LFragmentPreviewUnit : public FromLayout<LFragmentPreviewUnit, "FragmentPreviewUnit.ccbi"> {
public:
    void setType(FragmetnType_t type);
    void hideFragmentIfEmpty(bool hide);
    unsigned getMinCount() const;
    void reloadData();
    void onEnterTransitionFinished() override;

    LFragmentTwo* fragmentTwo() const { return sets.fragmentTwo.get(); }
    LFragmentFour* fragmentFour() const { return sets.fragmentFour.get(); }
    LFragmentSix* fragmentSix() const { return sets.fragmentSix.get(); }
    engine::Label* lblValue() const { return lblValue_.get(); }
    engine::Sprite* spriteFrame() const { return spriteFrame_.get(); }
    engine::Sprite* selectionEffect() const { return selectionEffect_.get(); }

private:
    void bind(engine::Bindings& layout) override;

    FragmentTrio sets;
    Ref<engine::Label> lblValue_;
    Ref<engine::Sprite> spriteFrame_;
    bool hideIfEmpty = false;
    FragmetnType_t type = FragmentTwo;
    Ref<engine::Sprite> selectionEffect_;
};
