// Hosts for the card lists alone, as two tabs that only the driver has. `push 200 "12"` opens the card table in cell
// mode 12 with its bar, and `push 201 "5"` the general list with those detail flags. After the number may follow
// "equip" (lists the equipment), "empty", "weakest" (first) or "limit=N".

#include "Classes/memory/LMemory.h"
#include "Classes/module/LUserCard.h"
#include "Classes/module/LUserEquipCard.h"
#include "Classes/utils/InfoBars.h"
#include "Classes/utils/SortOrders.h"
#include "Classes/views/cardlist/LCardTableView.h"
#include "Classes/views/cardlist/LCardsListView.h"
#include "Classes/views/cardlist/LInfoBarForCardList.h"
#include "Classes/views/cardlist/LInfoBarForCardSell.h"
#include "Classes/views/cardlist/LInfoBarForEnhanceMaterials.h"
#include "Classes/views/cardlist/LInfoBarForSelectCards.h"
#include "Classes/views/home/tabs/TabRow.h"

namespace {

using Table = LCardTableView;

// Turns the text of a tab request into a host layer with a card list on it. Wishes reads the
// number and the words, and one of two builders uses them: buildTable lets the cell mode decide
// the selection mode, the choice of cards and the info bar, while buildGeneralList takes the
// number as flags and shows no bar. The rows at the end tie each tab to its builder.
constexpr MainTab TAB_CARD_TABLE{200};
constexpr MainTab TAB_GENERAL_LIST{201};

struct Wishes {
    explicit Wishes(const TabRequest& request) : text(request.as<engine::String>()->value) {}

    // Base 0 also takes hexadecimal: "0x10" is 16, but "010" is octal 8. Reading stops at the
    // first other character, so "12 equip" gives 12; a text that does not start with a number
    // throws.
    unsigned number() const { return std::stoul(text, nullptr, 0); }
    bool has(const char* word) const { return text.find(word) != std::string::npos; }
    // Reads from the first equals sign, so "12 limit=3" gives 3. Without the word it is 0.
    unsigned limit() const { return has("limit=") ? std::stoul(text.substr(text.find('=') + 1)) : 0; }

    // "empty" wins over "equip", and with either of them spareOnly and "weakest" have no effect.
    Array<LUserCard> cards(bool spareOnly = false) const {
        LMemory* memory = LMemory::SharedInstance();
        if (has("empty")) return Array<LUserCard>::create();
        if (has("equip")) return LUserEquipCard::asCards(memory->equipments());
        // The main cards are copied, so that sorting does not reorder the account's own list.
        auto list = spareOnly ? memory->getCardsForSell() : memory->mainCards().copy();
        const auto order = has("weakest") ? lutils::sort_card_material : lutils::sort_card_desc;
        // The order functions compare in three ways, with a negative result for a before b; sort
        // needs a plain yes or no.
        list.sort([order](LUserCard* a, LUserCard* b) { return order(a, b) < 0; });
        return list;
    }

    std::string text;
};

Table::SelectMode selectModeOf(Table::CellMode mode) {
    switch (mode) {
        case Table::kCellModeBag: return Table::kSelectModeNone;
        case Table::kCellModeCaptainSkill:
        case Table::kCellModeVavudEquip:
        case Table::kCellModeEvolve:
        case Table::kCellModeDecompose:
        case Table::kCellModeEnhanceTarget:
        case Table::kCellModeSkillUpgrade: return Table::kSelectModeSingle;
        // Any number without a case above ends up here too.
        default: return Table::kSelectModeMulti;
    }
}

class CardListShowcase : public engine::Layer {
public:
    explicit CardListShowcase(Size size) {
        setContentSize(size);
        addChild(engine::loadLayout("Backdrop", size));
    }

    void showTable(const Wishes& wishes) {
        const auto mode = Table::CellMode(wishes.number());
        auto* table = Table::create(mode, selectModeOf(mode), contentSize());
        table->maxSelection(wishes.limit());
        // Cards to be sold or used up as material come from the spare ones; other modes list all
        // main cards.
        table->cards(wishes.cards(mode == Table::kCellModeSell || mode == Table::kCellModeEnhanceMaterialVavud));
        addChild(table);

        // At most one of these four applies, and other modes have no bar.
        if (mode == Table::kCellModeTeam) showSupplyBar(table);
        if (mode == Table::kCellModeBag) showBar<LInfoBarForCardList>();
        if (mode == Table::kCellModeSell) showSelectionBar<LInfoBarForCardSell>(table);
        if (mode == Table::kCellModeEnhanceMaterialVavud) showSelectionBar<LInfoBarForEnhanceMaterials>(table);
        // Comes last, when the cards, the limit and the bar's listener are in place.
        table->reloadData();
    }

    void onExit() override {
        // The bar is popped up apart from this layer rather than added as its child, so it has to
        // be closed by hand. It is null for the general list and for modes without a bar.
        lutils::close_info_bar(infoBar);
        Layer::onExit();
    }

private:
    template <class Bar>
    Bar* showBar() {
        auto* bar = Bar::createWithCCB(engine::winSize());
        // Kept for onExit(), which has no other way to find the bar.
        infoBar = bar;
        lutils::popup_info_bar(bar);
        return bar;
    }

    template <class Bar>
    void showSelectionBar(Table* table) {
        auto* bar = showBar<Bar>();
        // Handed over once; later changes of the selection only call reloadData on the bar.
        bar->selectedCards(table->selectedCards());
        table->addEventListener(Table::EVENT_SELECTION_CHANGED, bar, &Bar::reloadData);
    }

    void showSupplyBar(Table* table) {
        auto* bar = showBar<LInfoBarForSelectCards>();
        const auto refresh = [table, bar] {
            // This bar shows a figure from the table rather than the selected cards, so each
            // change must pass the new value before the reload.
            bar->supply(table->maxSupply());
            bar->reloadData();
        };
        table->addEventListener(Table::EVENT_SELECTION_CHANGED, refresh, bar);
    }

    Ref<engine::Node> infoBar;
};

engine::Node* buildTable(const TabRequest& request) {
    auto* host = make<CardListShowcase>(request.contentSize);
    host->showTable(Wishes(request));
    return host;
}

engine::Node* buildGeneralList(const TabRequest& request) {
    const Wishes wishes(request);
    auto* list = LCardsListView::create(request.contentSize);
    // Here the number is a set of bits: "5" sets 1 and 4.
    list->detailFlags(wishes.number());
    list->maxSelection(wishes.limit());
    list->cards(wishes.cards());
    auto* host = make<CardListShowcase>(request.contentSize);
    host->addChild(list);
    return host;
}

const TabRow rows[] = {{TAB_CARD_TABLE, buildTable}, {TAB_GENERAL_LIST, buildGeneralList}};

}  // namespace
