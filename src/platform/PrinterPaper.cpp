#include "PrinterPaper.h"

#include "PrinterBackend.h"

#include <array>
#include <utility>

namespace {

constexpr std::array<std::pair<int, QPageSize::PageSizeId>, 18> kPapers = {{
    {vbPRPSLetter, QPageSize::Letter},
    {vbPRPSLegal, QPageSize::Legal},
    {vbPRPSA3, QPageSize::A3},
    {vbPRPSA4, QPageSize::A4},
    {vbPRPSA5, QPageSize::A5},
    {vbPRPSB4, QPageSize::B4},
    {vbPRPSB5, QPageSize::B5},
    {vbPRPSEnv10, QPageSize::Comm10E},
    {vbPRPSEnvDL, QPageSize::DLE},
    {vbPRPSEnvC5, QPageSize::C5E},
    {vbPRPSEnvC3, QPageSize::EnvelopeC3},
    {vbPRPSEnvC4, QPageSize::EnvelopeC4},
    {vbPRPSEnvC6, QPageSize::EnvelopeC6},
    {vbPRPSEnvC65, QPageSize::EnvelopeC65},
    {vbPRPSEnvB4, QPageSize::EnvelopeB4},
    {vbPRPSEnvB5, QPageSize::EnvelopeB5},
    {vbPRPSEnvB6, QPageSize::EnvelopeB6},
    {vbPRPSA6, QPageSize::A6},
}};

} // namespace

bool isKnownPaperSize(int code) {
    if (code == vbPRPSUser) return true;
    for (const auto& [c, id] : kPapers)
        if (c == code) return true;
    return false;
}

QPageSize pageSizeOf(const PageSetup& setup) {
    if (setup.paperSize == vbPRPSUser) {
        if (setup.customPaperMm.width() <= 0 || setup.customPaperMm.height() <= 0) return {};
        return QPageSize(setup.customPaperMm, QPageSize::Millimeter, QString(), QPageSize::ExactMatch);
    }
    for (const auto& [c, id] : kPapers)
        if (c == setup.paperSize) return QPageSize(id);
    return {};
}

int paperCodeOf(const QPageSize& size) {
    for (const auto& [c, id] : kPapers)
        if (id == size.id()) return c;
    return vbPRPSUser;
}

QPageLayout::Orientation qtOrientation(int orientation) {
    return orientation == vbPRORLandscape ? QPageLayout::Landscape : QPageLayout::Portrait;
}
