#include "engine/platform/sdl/WindowRenderer.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct RasteriserCase {
    const char* name;
    const char* glRenderer;
    bool onTheProcessor;
};

class SoftwareRasterisers : public ::testing::TestWithParam<RasteriserCase> { };

// A window on a machine without a card must not be drawn through OpenGL on the
// processor; one with a card keeps its accelerated renderer.
TEST_P(SoftwareRasterisers, AreToldFromGraphicsCards)
{
    EXPECT_EQ(Engine::IsSoftwareRasteriser(GetParam().glRenderer), GetParam().onTheProcessor);
}

INSTANTIATE_TEST_SUITE_P(Renderers, SoftwareRasterisers,
    ::testing::Values(RasteriserCase { "llvmpipe", "llvmpipe (LLVM 15.0.6, 256 bits)", true },
        RasteriserCase { "softpipe", "softpipe", true }, RasteriserCase { "windows_fallback", "GDI Generic", true },
        RasteriserCase { "mesa_classic", "Software Rasterizer", true },
        RasteriserCase { "old_mesa", "Mesa X11 swrast", true },
        RasteriserCase { "intel", "Mesa Intel(R) UHD Graphics 620 (KBL GT2)", false },
        RasteriserCase { "nvidia", "NVIDIA GeForce RTX 3060/PCIe/SSE2", false },
        RasteriserCase { "radeon", "AMD Radeon RX 6600 (navi23, LLVM 15.0.7, DRM 3.49)", false },
        RasteriserCase { "unknown", "", false }),
    [](const ::testing::TestParamInfo<RasteriserCase>& info) { return std::string(info.param.name); });

} // namespace
