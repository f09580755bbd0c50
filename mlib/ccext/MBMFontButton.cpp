/*
 * Handles the two layout attributes that set the font and scale of a button's title, and passes
 * the others to the base loader.
 */
#include "mlib/ccext/MBMFontButton.h"

#include "engine/layout/Element.h"
#include "engine/layout/Loader.h"
#include "engine/text/BitmapLabel.h"

using namespace engine;

namespace {

class MBMFontButtonLoader : public LayoutLoader<MBMFontButton> {
    bool apply(Node* node, const LayoutAttribute& attribute) const override {
        auto* button = cast<MBMFontButton>(node);
        if (attribute.name == "bmfont")
            button->setTitleBitmapFont(attribute.value);
        else if (attribute.name == "bmfont_scale")
            button->bmFontScale(attribute.asNumber());
        else
            return LayoutLoader::apply(node, attribute);

        // Runs after either attribute, so a scale given before the font still reaches the title.
        if (auto* title = cast<BitmapLabel>(button->titleNode())) title->setScale(button->bmFontScale());
        return true;
    }
};

const MBMFontButtonLoader bitmapFontButtonLoader;

}  // namespace
