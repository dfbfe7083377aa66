import "../TimeDateLang" as TimeDateLang

// The template library's date page is the template's date picker.
TimeDateLang.SelectDate {
}
