#pragma once

#include <array>
#include <cstdint>

namespace Engine {

inline constexpr int LayerCount = 32;

// One bit per layer, bit n for layer n.
using LayerMask = std::uint32_t;
inline constexpr LayerMask AllLayers = ~LayerMask { 0 };

// Fatal for a layer outside 0..31.
LayerMask LayerBit(int layer);

// Which layers see which. Always symmetric: a trigger on layer a reports a collider on
// layer b exactly when a trigger on b would report one on a. A new matrix lets every
// pair see each other.
class LayerMatrix {
public:
    LayerMatrix();

    void SetCollision(int a, int b, bool sees);
    bool Sees(int a, int b) const;
    // The layers that `layer` sees.
    LayerMask MaskOf(int layer) const
    {
        if (static_cast<unsigned>(layer) >= LayerCount) {
            FailLayer(layer);
        }
        return _rows[static_cast<std::size_t>(layer)];
    }
    // Every pair sees each other (true) or none does (false).
    void SetAll(bool sees);

    [[noreturn]] static void FailLayer(int layer);

private:
    std::array<LayerMask, LayerCount> _rows {};
};

} // namespace Engine
