// A curve kept inside the plot area: points inside stay exactly as they are, a
// segment that crosses an edge is cut there, and a curve that leaves and comes
// back in is drawn as two pieces.

#include "core/PlotClipping.h"

#include <gtest/gtest.h>

using namespace esp;

namespace {

using Chain = std::vector<PlotPoint>;

const PlotRect Frame{0, 0.7, 11.5, 1.2};

}  // namespace

TEST(PlotClippingTest, CutsAtTheEdgesAndSplitsWhereTheCurveLeaves)
{
    const struct {
        const char* what;
        Chain line;
        std::vector<Chain> pieces;
    } cases[] = {
        {"inside, kept exactly", {{0, 1.0}, {3.3, 0.9}, {11.5, 1.2}}, {{{0, 1.0}, {3.3, 0.9}, {11.5, 1.2}}}},
        {"leaves through the bottom", {{8, 0.8}, {10, 0.6}}, {{{8, 0.8}, {9, 0.7}}}},
        {"comes in through the top", {{1, 1.4}, {2, 1.0}, {3, 1.0}}, {{{1.5, 1.2}, {2, 1.0}, {3, 1.0}}}},
        {"out and back in", {{1, 1.0}, {2, 0.6}, {3, 1.0}}, {{{1, 1.0}, {1.75, 0.7}}, {{2.25, 0.7}, {3, 1.0}}}},
        {"crosses the whole area", {{1, 1.3}, {2, 0.6}}, {{{1 + 1.0 / 7, 1.2}, {1 + 6.0 / 7, 0.7}}}},
        {"below all along", {{0, 0.55}, {5, 0.63}, {11.5, 0.54}}, {}},
        {"past the right edge", {{11, 1.0}, {12, 1.0}}, {{{11, 1.0}, {11.5, 1.0}}}},
        {"one point inside", {{4, 1.0}}, {{{4, 1.0}}}},
        {"one point outside", {{4, 1.3}}, {}},
        {"touches a corner only", {{-1, 0.7}, {0, 0.7}, {0, 0.6}}, {{{0, 0.7}}}},
    };
    for (const auto& c : cases) {
        const std::vector<Chain> pieces = ClipPolyline(c.line, Frame);
        ASSERT_EQ(pieces.size(), c.pieces.size()) << c.what;
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            ASSERT_EQ(pieces[i].size(), c.pieces[i].size()) << c.what;
            for (std::size_t k = 0; k < pieces[i].size(); ++k) {
                EXPECT_NEAR(pieces[i][k].x, c.pieces[i][k].x, 1e-12) << c.what;
                EXPECT_NEAR(pieces[i][k].y, c.pieces[i][k].y, 1e-12) << c.what;
            }
        }
    }
}

TEST(PlotClippingTest, NothingItGivesLiesOutside)
{
    // A zigzag through and around the frame, with points on its edges.
    Chain line;
    for (int i = 0; i <= 200; ++i)
        line.push_back({-1 + i * 0.07, 0.95 + 0.4 * ((i % 7) - 3) / 3.0});
    int points = 0;
    for (const Chain& piece : ClipPolyline(line, Frame))
        for (const PlotPoint& p : piece) {
            ++points;
            EXPECT_GE(p.x, Frame.left - 1e-12);
            EXPECT_LE(p.x, Frame.right + 1e-12);
            EXPECT_GE(p.y, Frame.bottom - 1e-12);
            EXPECT_LE(p.y, Frame.top + 1e-12);
        }
    EXPECT_GT(points, 100);
}
