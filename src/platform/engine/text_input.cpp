/*
 * One file-local pointer records which field holds the keyboard; attaching replaces the previous
 * holder without telling it.
 */
#include "platform/engine/text_input.h"

namespace engine {

namespace {
TextInputDelegate* g_field = nullptr;
}  // namespace

void TextInput::attach(TextInputDelegate* field) {
    g_field = field;
}

void TextInput::detach(TextInputDelegate* field) {
    if (g_field == field) g_field = nullptr;
}

TextInputDelegate* TextInput::current() {
    return g_field;
}

}  // namespace engine
