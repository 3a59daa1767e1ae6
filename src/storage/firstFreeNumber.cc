#include "storage/firstFreeNumber.h"

#include "storage/safeRewrite.h"

std::optional<std::string> createUnderFirstFreeNumber(int lastNumber, const std::function<std::string(int)>& pathOf,
                                                      std::string_view bytes, const firstFreeTexts& texts) {
  for (int number = 1; number <= lastNumber; ++number) {
    const std::string path = pathOf(number);
    if (path.empty()) continue;
    switch (createExclusive(path, bytes)) {
      case CreateResult::created: return path;
      case CreateResult::exists: break;
      case CreateResult::failed: showMessage(texts.unableToCreate, MessageKind::error, mbOK); return std::nullopt;
    }
  }
  showMessage(texts.noFreeNumber, texts.noFreeNumberKind, mbOK);
  return std::nullopt;
}
