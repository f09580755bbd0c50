#pragma once

#include "engine/base/Property.h"
#include "engine/scene/Layer.h"
#include "mlib/ccext/MRichText.h"

/// One line of text in several styles, anchored at its centre; "MRichText.h" describes the markup. Text outside any
/// element has the label's font, size and colour (`setColor`).
class MRichLabelTTF : public engine::Layer {
public:
    using FontType_t = mlib::MRichTextStyle;

    static MRichLabelTTF* create() { return engine::make<MRichLabelTTF>(); }
    MRichLabelTTF();

    engine::Property<std::string> text;
    engine::Property<std::string> fontFamily{FontType_t().fontName};
    engine::Property<float> fontSize{FontType_t().fontSize};
    /// Added to the y of every outline-font run, and of every bitmap-font run.
    engine::Property<float> fixLabelTTFPosY;
    engine::Property<float> fixLabelBMPosY;

    /// Takes up a changed text. Drawing does so too; call it where the label's size is needed at once.
    void parse();
    void reloadData();
    /// For the outline-font runs that exist now, so after `parse`.
    void enableStroke(engine::Color3 color, float size);

    void visit(engine::Renderer& renderer) override;

private:
    std::vector<mlib::MRichTextRun> runs_;
    std::string parsedText_;
};
