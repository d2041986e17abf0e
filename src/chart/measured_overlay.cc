#include "chart/measured_overlay.h"

#include "chart/characteristic_chart.h"

// Placeholder bodies: the overlays are being built.
namespace tomvela {

QColor OverlayColour(int) { return Qt::blue; }

void CharacteristicChart::SetOverlays(std::vector<OverlayPoints>) {}
void CharacteristicChart::SetOverlayFit(std::size_t, OverlayFit) {}
std::size_t CharacteristicChart::OverlayCount() const { return 0; }
void CharacteristicChart::SetSpanHandler(std::function<void(double, double)>) {}

}  // namespace tomvela
