#pragma once

#include <QString>

// What the PIM tab's action buttons hand to the desktop, built so that a
// text typed into a contact can only ever name a web page, a mail address or
// a telephone number.
namespace qv {

// The web site as an address to open: a text without a scheme ("www.x.org")
// gets "http://"; empty when the text is no http or https address.
QString ContactWebAddress(const QString& text);

// "mailto:" and the address with every character that could start a header
// or a parameter ("?", "&", blanks ...) percent-encoded; the bare "mailto:"
// for an empty address.
QString ContactMailAddress(const QString& address);

// "tel:" and the digits of a number ("+" first, "*" and "#" kept, "#" as
// "%23", the rest dropped); empty when it has no digit.
QString ContactTelephoneAddress(const QString& number);

} // namespace qv
