/*
 * Puts the current language's text, font face and fitted size onto UI texts. The three components
 * follow one pattern: enabling refreshes and subscribes to OnLanguageChangedEvent, the event calls
 * Refresh again, and disabling unsubscribes. Refresh pulls texts from LocalizationManager and font
 * data from its model's current language, so no component stores a language of its own. The
 * helpers at the end map a font file name to a face and measure text length for the size fit.
 */
#include "framework/localized_text.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/json_value.h"
#include "engine/ui/rect_transform.h"
#include "framework/localization_event.h"
#include "framework/localization_manager.h"

namespace framework {
namespace {

// An empty string counts as blank. The unsigned char parameter matters: isspace is undefined for
// negative values, which UTF-8 bytes can be as plain char.
bool IsBlank(std::string_view s) {
  return std::all_of(s.begin(), s.end(), [](unsigned char c) { return std::isspace(c) != 0; });
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to) {
  // An empty pattern is found at every position, so the loop would never end.
  if (from.empty()) return;
  // The search resumes behind the inserted text, so a replacement may contain the pattern: "x" to
  // "xx" turns "axb" into "axxb" and goes on at "b".
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

std::optional<Language> CurrentLanguage() { return LocalizationManager::Instance().Model.CurrentLanguage; }

}  // namespace

// ---- LocalizationExtention ----

void LocalizationExtention::SetLocalizedTextByTag(engine::ui::Text* text, std::string_view tag) {
  if (text) text->setText(LocalizationManager::Instance().GetTextByTag(tag));
}

void LocalizationExtention::SetLocalizedTextByTag(engine::ui::Text* text, std::string_view tag,
                                                  const std::vector<SpecialTagReplacer>& replacers) {
  if (!text) return;
  std::string value = LocalizationManager::Instance().GetTextByTag(tag);
  // Each replacer works on the result of those before it, so order counts: "A" to "B", then "B" to
  // "C", turns "AB" into "CC".
  for (const SpecialTagReplacer& r : replacers) ReplaceAll(value, r.specialTag, r.replaceValue);
  text->setText(std::move(value));
}

void LocalizationExtention::SetLocalizedTextByTag(engine::GameObject* object, std::string_view tag) {
  if (object) SetLocalizedTextByTag(object->GetComponent<engine::ui::Text>(), tag);
}

void LocalizationExtention::SetLocalizedTextByTag(engine::GameObject* object, std::string_view tag,
                                                  const std::vector<SpecialTagReplacer>& replacers) {
  if (object) SetLocalizedTextByTag(object->GetComponent<engine::ui::Text>(), tag, replacers);
}

void LocalizationExtention::SetTag(engine::ui::Text* text, std::string_view tag) {
  if (text) SetTag(text->gameObject(), tag);
}

void LocalizationExtention::SetTag(engine::GameObject* object, std::string_view tag) {
  if (!object) return;
  if (auto* localized = object->GetComponent<LocalizedText>()) localized->SetTag(tag);
}

void LocalizationExtention::SetText(engine::ui::Text* text, std::string_view value) {
  if (text) text->setText(std::string(value));
}

// ---- LocalizedText ----

void LocalizedText::Deserialize(const nlohmann::json& data) { _txtTag = engine::JsonValue(data, "tag", std::string()); }

void LocalizedText::Awake() { _thisText = gameObject()->GetComponent<engine::ui::Text>(); }

void LocalizedText::SetTag(std::string_view tag) {
  _txtTag = std::string(tag);
  Refresh();
}

void LocalizedText::Refresh() {
  if (IsBlank(_txtTag)) return;
  LocalizationExtention::SetLocalizedTextByTag(_thisText.Get(), _txtTag);
}

void LocalizedText::OnEnable() {
  _languageToken = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) { Refresh(); });
  Refresh();
}

// The handler captures this, so it must be removed before the component goes away.
void LocalizedText::OnDisable() {
  LocalizationEvent::OnLanguageChangedEvent.Remove(_languageToken);
  _languageToken = 0;
}

// ---- LocalizedFontText ----

void LocalizedFontText::Awake() { _thisText = gameObject()->GetComponent<engine::ui::Text>(); }

void LocalizedFontText::Refresh() {
  engine::ui::Text* text = _thisText.Get();
  if (!text) return;
  if (std::optional<Language> language = CurrentLanguage()) text->setFace(FaceForFont(language->FontData.Font));
}

void LocalizedFontText::OnEnable() {
  _languageToken = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) { Refresh(); });
  Refresh();
}

void LocalizedFontText::OnDisable() {
  LocalizationEvent::OnLanguageChangedEvent.Remove(_languageToken);
  _languageToken = 0;
}

// ---- SmartLocalizedText ----

void SmartLocalizedText::Deserialize(const nlohmann::json& data) {
  engine::ui::Text::Deserialize(data);
  Tag_Localized = engine::JsonValue(data, "tag", std::string());
  UseBestFit = engine::JsonValue(data, "useBestFit", UseBestFit);
  MinSize = engine::JsonValue(data, "minSize", MinSize);
  MaxSize = engine::JsonValue(data, "maxSize", MaxSize);
}

void SmartLocalizedText::OnEnable() {
  engine::ui::Text::OnEnable();
  Refresh();
  _languageToken = LocalizationEvent::OnLanguageChangedEvent.Add([this](const std::string&) { Refresh(); });
}

void SmartLocalizedText::OnDisable() {
  LocalizationEvent::OnLanguageChangedEvent.Remove(_languageToken);
  _languageToken = 0;
  engine::ui::Text::OnDisable();
}

void SmartLocalizedText::Refresh() {
  // Only an empty tag is skipped here; unlike in LocalizedText, a tag of spaces is looked up.
  if (Tag_Localized.empty()) return;
  if (std::optional<Language> language = CurrentLanguage()) setFace(FaceForFont(language->FontData.Font));
  SetText(LocalizationManager::Instance().GetTextByTag(Tag_Localized));
}

void SmartLocalizedText::SetText(std::string value) {
  setText(std::move(value));
  if (!UseBestFit) return;
  std::optional<Language> language = CurrentLanguage();
  if (!language) return;
  const engine::Vec2 size = rectTransform() ? rectTransform()->size() : engine::Vec2{};
  // Reads text() back because value was moved from above. With no current language the method has
  // already returned and the font size stays as it was.
  setFontSize(FitSize(size.x, size.y, language->FontData.FontTextUnitWidth, language->FontData.FontTextUnitHeight,
                      Utf16Length(text()), MinSize, MaxSize));
}

// A line of text is unitWidth * length wide per point of font size, so the division gives the
// largest size that fits on one line. With a 200 x 50 rectangle, units 0.5 and 1 and limits 10 to
// 40, 20 characters give min(20, 50) = 20; 100 characters give 4, raised to 10; an empty text
// gives 50, cut to 40.
int SmartLocalizedText::FitSize(float rectWidth, float rectHeight, float unitWidth, float unitHeight, size_t length,
                                int minSize, int maxSize) {
  const float inf = std::numeric_limits<float>::infinity();
  // Infinity takes a side without a usable metric out of the minimum, so the other side decides
  // alone. If both are infinite, the isfinite test below also avoids an undefined conversion to
  // int.
  const float w = (length == 0 || unitWidth <= 0) ? inf : rectWidth / (unitWidth * static_cast<float>(length));
  const float h = unitHeight <= 0 ? inf : rectHeight / unitHeight;
  const float smaller = std::min(w, h);
  // Bad metrics give no size of their own: fall back to the largest allowed.
  int size = std::isfinite(smaller) ? static_cast<int>(std::floor(smaller)) : maxSize;
  if (size < minSize) size = minSize;
  else if (size > maxSize) size = maxSize;
  return size;
}

engine::FontFace FaceForFont(std::string_view fontFile) {
  std::string lower(fontFile);
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  // Parts of the name are enough, and the CJK marks are tried first: "SimHei.ttf" gives Cjk,
  // "DejaVuSans.ttf" gives Latin, and a name with none of the marks gives Auto.
  if (lower.find("wqy") != std::string::npos || lower.find("hei") != std::string::npos ||
      lower.find("cjk") != std::string::npos)
    return engine::FontFace::Cjk;
  if (lower.find("dejavu") != std::string::npos) return engine::FontFace::Latin;
  return engine::FontFace::Auto;
}

// An ASCII letter, a three-byte Chinese character and a four-byte emoji make 8 bytes but 4 units,
// since a four-byte character needs a surrogate pair.
size_t Utf16Length(std::string_view utf8) {
  size_t units = 0;
  for (size_t i = 0; i < utf8.size();) {
    const auto c = static_cast<unsigned char>(utf8[i]);
    // A byte that cannot lead a sequence counts as one unit and advances by one, so the loop
    // always moves on. A sequence cut off at the end only pushes i past the size.
    const size_t len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 1;
    units += len == 4 ? 2 : 1;
    i += len;
  }
  return units;
}

}  // namespace framework
