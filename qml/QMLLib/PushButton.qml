import "../Buttons" as Buttons

// The template library's push button is the kit's one.
Buttons.PushButton {
}
