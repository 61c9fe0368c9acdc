/*
 * Keeps one mask of seen layers per layer, writing each pair into both rows so that either
 * direction gives the same answer.
 */
#include "engine/physics/LayerMatrix.h"

#include "engine/core/Fatal.h"

namespace Engine {

namespace {

std::size_t CheckedIndex(int layer)
{
    if (layer < 0 || layer >= LayerCount) {
        LayerMatrix::FailLayer(layer);
    }
    return static_cast<std::size_t>(layer);
}

} // namespace

void LayerMatrix::FailLayer(int layer)
{
    Fatal("physics layer {} is outside 0..{}", layer, LayerCount - 1);
}

LayerMask LayerBit(int layer)
{
    // The one is unsigned, so layer 31 reaches the top bit without overflow.
    return LayerMask { 1 } << CheckedIndex(layer);
}

LayerMatrix::LayerMatrix()
{
    SetAll(true);
}

void LayerMatrix::SetCollision(int a, int b, bool sees)
{
    const LayerMask bitA = LayerBit(a);
    const LayerMask bitB = LayerBit(b);
    if (sees) {
        // For layers 1 and 3, row 1 gains bit 3 and row 3 gains bit 1.
        _rows[CheckedIndex(a)] |= bitB;
        _rows[CheckedIndex(b)] |= bitA;
    } else {
        _rows[CheckedIndex(a)] &= ~bitB;
        _rows[CheckedIndex(b)] &= ~bitA;
    }
}

bool LayerMatrix::Sees(int a, int b) const
{
    return (MaskOf(a) & LayerBit(b)) != 0;
}

void LayerMatrix::SetAll(bool sees)
{
    // Whole rows are replaced, including each layer's bit for itself.
    _rows.fill(sees ? AllLayers : LayerMask { 0 });
}

} // namespace Engine
