#pragma once
// Texts that follow the current language:
//   LocalizedText       sets its object's text from a tag;
//   LocalizedFontText   sets its object's text face to the current language's font;
//   SmartLocalizedText  a text that does both and can size its font to fit its rectangle.
// Each refreshes as soon as it is enabled (also while the game's time scale is 0, so texts on a
// pause screen are right at once) and again on every language change while it is enabled.
// LocalizationExtention holds the small helpers screens use to set texts by tag.
//
// Template fields: LocalizedText "tag"; SmartLocalizedText the Text fields plus "tag",
// "useBestFit", "minSize", "maxSize".
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/object.h"
#include "engine/ui/text.h"
#include "framework/event.h"

namespace framework {

// Replaces every occurrence of specialTag by replaceValue (plain, case-sensitive).
struct SpecialTagReplacer {
  std::string specialTag;
  std::string replaceValue;
};

class LocalizationExtention {
 public:
  // The tag's text without arguments.
  static void SetLocalizedTextByTag(engine::ui::Text* text, std::string_view tag);
  // The same, then the replacers in list order.
  static void SetLocalizedTextByTag(engine::ui::Text* text, std::string_view tag,
                                    const std::vector<SpecialTagReplacer>& replacers);
  // On the object's text, when it has one; otherwise nothing.
  static void SetLocalizedTextByTag(engine::GameObject* object, std::string_view tag);
  static void SetLocalizedTextByTag(engine::GameObject* object, std::string_view tag,
                                    const std::vector<SpecialTagReplacer>& replacers);
  // When the text's object has a LocalizedText: sets its tag and refreshes it; otherwise nothing.
  static void SetTag(engine::ui::Text* text, std::string_view tag);
  static void SetTag(engine::GameObject* object, std::string_view tag);
  static void SetText(engine::ui::Text* text, std::string_view value);
};

class LocalizedText : public engine::Component {
 public:
  // Sets the tag and refreshes.
  void SetTag(std::string_view tag);
  const std::string& Tag() const { return _txtTag; }
  // A blank tag leaves the text as it is (the template's); otherwise the tag's text.
  void Refresh();
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string _txtTag;
  engine::Ref<engine::ui::Text> _thisText;
  Event<const std::string&>::Token _languageToken = 0;
};

class LocalizedFontText : public engine::Component {
 public:
  // The current language's font; a language without a row keeps the current face.
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Ref<engine::ui::Text> _thisText;
  Event<const std::string&>::Token _languageToken = 0;
};

class SmartLocalizedText : public engine::ui::Text {
 public:
  std::string Tag_Localized;
  bool UseBestFit = false;
  int MinSize = 10;
  int MaxSize = 40;

  // Sets the font and the tag's text; nothing with an empty tag.
  void Refresh();
  // Sets the text, then (with UseBestFit) fits the font size to the current language's metrics.
  void SetText(std::string value);
  // The size that fits `length` characters into the rectangle at the language's unit metrics,
  // clamped to [MinSize, MaxSize] (an empty text follows the height alone).
  static int FitSize(float rectWidth, float rectHeight, float unitWidth, float unitHeight, size_t length, int minSize,
                     int maxSize);
  void Deserialize(const nlohmann::json& data) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  Event<const std::string&>::Token _languageToken = 0;
};

// The text face that draws a language's font file (CJK fonts by their usual names).
engine::FontFace FaceForFont(std::string_view fontFile);

// The length of a UTF-8 text in UTF-16 code units.
size_t Utf16Length(std::string_view utf8);

}  // namespace framework
