#pragma once
// LocalizationEvent: the language-changed event, raised with the new language code after a switch.
#include <string>

#include "framework/event.h"

namespace framework {

struct LocalizationEvent {
  static inline Event<const std::string&> OnLanguageChangedEvent;
};

}  // namespace framework
