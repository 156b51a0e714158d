#pragma once
// The font of the text inside figures, set on the selection: 宋体 (Times New
// Roman for other scripts) 7.5 pt, plain, automatic colour, unscaled, kerned
// from 1 pt. Nothing else changes.
namespace word {
class Application;
}

namespace elements {

// A failure ends it and reaches the caller.
void ApplyFigureFontToSelection(word::Application& app);

}  // namespace elements
