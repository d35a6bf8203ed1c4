/*
 * Writes an integer into a TextMesh behind a minus sign: 25 becomes "-25".
 */
#include "battle/TextValue.h"

#include <string>

void TextValue::Awake() {
  if (!m_TextMesh) m_TextMesh = GetComponent<TextMesh>();
}

void TextValue::SetValue(int value) {
  if (!m_TextMesh) return;
  m_TextMesh->text.assign(1, '-');
  m_TextMesh->text += std::to_string(value);
}
