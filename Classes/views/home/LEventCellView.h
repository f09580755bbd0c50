#pragma once

#include "engine/base/Prelude.h"
#include "engine/controls/TableView.h"
#include "engine/layout/Layout.h"

namespace engine {
class Button;
class Label;
class RichText;
}  // namespace engine
class LEvents;

/// One announcement: title, line, text and, if it leads somewhere, a button. Its own labels are only the models of the
/// texts that the popup makes with it and later hands back.
class LEventCellView : public FromLayout<LEventCellView, "EventCellView.ccbi", engine::TableViewCell> {
public:
    Property<Ref<LEvents>> data;

    engine::Label* createContentLabel(bool isTitle, const std::string& text) const;
    engine::RichText* createRichTextContent(const std::string& text) const;
    Size getCellSize(const LEvents* notice, const engine::Node* title, const engine::Node* content) const;

    void reloadDataWithContentLabel(engine::Label* title, engine::Node* content);
    void setRichTextPriority(int priority);
    void fixForwardTouchPriority(int priority);

private:
    void bind(engine::Bindings& layout) override;
    void onLoaded() override;
    void onForwardTapped();

    Ref<engine::Label> lblTitle;
    Ref<engine::LayerColor> layerLine;
    Ref<engine::Label> lblContent;
    Ref<engine::Node> nodeRichTextPlaceHolder;
    Ref<engine::Button> btnForward;
};
