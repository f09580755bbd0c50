#pragma once

#include "Classes/views/common/View.h"

class LBattleRecordListView;
class LSceneContext;

/// The records page of the peak arena's hub: the player's matches, attacks and defences, each with its rounds to
/// replay. After a replay the list comes back where it stood.
class LPeakArenaRecordView : public InLayout<LPeakArenaRecordView, engine::Layer> {
public:
    ~LPeakArenaRecordView() override;

    void requestData();
    void reloadData();
    void onEnterTransitionFinished() override;

    LBattleRecordListView* tableRecord() const { return table; }
    void tableRecord(LBattleRecordListView* list) { table = list; }
    engine::Layer* emptyLayer() const { return empty; }
    engine::Scale9Sprite* spriteStageLabelBg() const { return emptyPlate; }
    engine::Label* lblPropEmpty() const { return emptyText; }

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;

    Ref<LBattleRecordListView> table;
    Ref<engine::Layer> empty;
    Ref<engine::Scale9Sprite> emptyPlate;
    Ref<engine::Label> emptyText;
};
