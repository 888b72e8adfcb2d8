#pragma once
// The toolkit's key codes as the keys the rich-edit controls know; 0 for
// a key that reaches them only as a character, or not at all.
unsigned EditorKeyOf(int wxKeyCode);
// The four arrow keys.
bool IsArrowKey(int wxKeyCode);
