#pragma once

/// The kind of a themed label; with the language it selects the font and its size.
enum class LabelType : unsigned {
    Normal = 0,
    Colored = 1,
    Description = 2,
    Small = 3,
    Button = 4,
    EditBox = 5,
    Broadcast = 6,
    HomeStage = 7,
    Navigation = 8,
};
