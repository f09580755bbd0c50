#include "engine/layout/Layout.h"

/// The game's title. It is a view of its own so that it can play its layout's timeline.
class LTitleLogo : public FromLayout<LTitleLogo, "TitleLogo.ccbi"> {};

const LayoutLoader<LTitleLogo> LTitleLogoLoader;
