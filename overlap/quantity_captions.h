#pragma once

namespace lessons::overlap {

/// The captions of the option buttons that choose the quantity y, index by index: the overlap,
/// the moving figure's part outside it, the stationary figure's part outside it.
inline constexpr const char16_t* quantityCaptions[3] = {
    u"重なってできる図形の面積(赤)",
    u"重なっていない図形の面積(青)",
    u"重なっていない図形の面積(黄)",
};

} // namespace lessons::overlap
