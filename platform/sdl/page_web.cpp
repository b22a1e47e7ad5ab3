// page_web.cpp -- see page.h: the calls into the page's script (Module.quarvexPage, page.js).
#include "platform/sdl/page.h"

#include <emscripten.h>

#include <cstdlib>

namespace {

// Carries the game's calls over to the page's script and brings the answers back. Text crosses as
// UTF-8 in the program's memory: inwards, a wrapper lends its string's bytes and the script side
// decodes them at once; outwards, the script side allocates a copy, which taken() turns into a
// std::string and frees. Pixels cross as an offset into HEAPU8, with no copy made on this side.
// The dialogs suspend the calling C++ code until the player has answered, while the other calls
// return straight away.
EM_JS(void, pageShow, (const uint8_t* pixels, int pitch, int x, int y, int width, int height),
      { Module.quarvexPage.show(HEAPU8, pixels, pitch, x, y, width, height); });
EM_JS(void, pageColour, (int red, int green, int blue), { Module.quarvexPage.setColour(red, green, blue); });
EM_JS(void, pageFullscreen, (int on), { Module.quarvexPage.setFullscreen(on != 0); });
EM_JS(int, pageFills, (), { return Module.quarvexPage.fillsDisplay() ? 1 : 0; });
// The size is counted in UTF-8 bytes plus the closing zero, not in characters: "é" needs 3.
EM_JS(char*, pageClipboard, (), {
    const text = Module.quarvexPage.clipboardText();
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    return copy;
});
EM_JS(void, pageCopy, (const char* text), { Module.quarvexPage.copy(UTF8ToString(text)); });
EM_JS(void, pageDownload, (const char* path, const char* name),
      { Module.quarvexPage.download(UTF8ToString(path), UTF8ToString(name)); });
EM_JS(void, pageEnded, (), { Module.quarvexPage.ended(); });

// The three dialogs answer a promise; the answer comes back as a text the caller frees.
EM_ASYNC_JS(char*, pageOpenFile, (const char* title), {
    const path = await Module.quarvexPage.openFile(UTF8ToString(title));
    const size = lengthBytesUTF8(path) + 1;
    const copy = _malloc(size);
    stringToUTF8(path, copy, size);
    return copy;
});
// The title is decoded before the wait begins, and the copy allocated only after it; an empty name
// still gets its one zero byte.
EM_ASYNC_JS(char*, pageSaveName, (const char* title), {
    const name = await Module.quarvexPage.saveName(UTF8ToString(title));
    const size = lengthBytesUTF8(name) + 1;
    const copy = _malloc(size);
    stringToUTF8(name, copy, size);
    return copy;
});
EM_ASYNC_JS(int, pageAsk, (const char* title, const char* text, int question),
            { return await Module.quarvexPage.ask(UTF8ToString(title), UTF8ToString(text), question != 0); });

// Takes ownership of a block from _malloc, so each may be passed here only once; null gives an
// empty string.
std::string taken(char* text) {
    std::string result = text != nullptr ? text : "";
    std::free(text);
    return result;
}

}  // namespace

namespace sdlplatform {

void showOnPage(const uint8_t* pixels, int pitch, int x, int y, int width, int height) {
    pageShow(pixels, pitch, x, y, width, height);
}
void setPageColour(uint8_t red, uint8_t green, uint8_t blue) { pageColour(red, green, blue); }
void setPageFullscreen(bool on) { pageFullscreen(on ? 1 : 0); }
bool pageFillsDisplay() { return pageFills() != 0; }
std::string pageClipboardText() { return taken(pageClipboard()); }
void copyFromPage(const std::string& text) { pageCopy(text.c_str()); }
void offerDownload(const std::string& path, const std::string& name) { pageDownload(path.c_str(), name.c_str()); }
void showGameEnded() { pageEnded(); }
std::string askOpenFile(const std::string& title) { return taken(pageOpenFile(title.c_str())); }
std::string askSaveName(const std::string& title) { return taken(pageSaveName(title.c_str())); }
// The number comes back unchecked; messageBox() takes anything but answerYes as a no to a
// question.
int askPage(const std::string& title, const std::string& text, bool question) {
    return pageAsk(title.c_str(), text.c_str(), question ? 1 : 0);
}

}  // namespace sdlplatform
