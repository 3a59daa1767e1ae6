#include "app/screenModeSetting.h"

#include <cstdlib>
#include <string_view>

std::optional<TScreenMode> screenModeSetting(const char* value) {
  if (!value) return std::nullopt;
  std::string_view v(value);
  if (v == "color") return smColor;
  if (v == "bw") return smBW;
  if (v == "mono") return smMono;
  return std::nullopt;
}

std::optional<TScreenMode> requestedScreenMode() { return screenModeSetting(std::getenv("SCORELOFT_SCREEN")); }
