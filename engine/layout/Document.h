#pragma once

#include <memory>
#include <string>

#include "engine/layout/Element.h"

namespace engine {

/// The root element of a layout file, read once and then remembered. Null, and logged, when the file is missing or
/// malformed. The extension may be left out; a folder in front of the name is only a hint for the reader's eye.
std::shared_ptr<const LayoutElement> layoutDocument(const std::string& name);

/// Forgets what was read, for when an update brings new files or the search paths change.
void purgeLayoutDocuments();

}  // namespace engine
