/*
 * Lays a message out in lines, opens a window just tall enough for them and a button, and blocks
 * until it is dismissed. The text is wrapped first, because the number of lines sets the height,
 * and the same lines are drawn again whenever a window event comes in. Video must be running
 * before the window is tried; when that attempt reports false, the system's message box takes its
 * place.
 */
#include "engine/render/Notice.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Strings.h"
#include "engine/render/Window.h"

namespace urchin {
namespace {

constexpr int kWidth = 600;
constexpr int kMargin = 32;
constexpr int kFontSize = 20;
constexpr int kLineHeight = 32;
constexpr int kButtonWidth = 160;
constexpr int kButtonHeight = 48;
constexpr SDL_Color kSea{18, 50, 74, 255};
constexpr SDL_Color kFoam{255, 255, 255, 255};
constexpr SDL_Color kSand{240, 178, 72, 255};
constexpr SDL_Color kInk{40, 28, 16, 255};

// unique_ptr picks the overload by pointer type, so one deleter serves every handle here.
struct Release {
  void operator()(SDL_Window* window) const { SDL_DestroyWindow(window); }
  void operator()(SDL_Renderer* renderer) const { SDL_DestroyRenderer(renderer); }
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
  void operator()(SDL_Texture* texture) const { SDL_DestroyTexture(texture); }
  void operator()(TTF_Font* font) const { TTF_CloseFont(font); }
};
template <typename T>
using Owned = std::unique_ptr<T, Release>;

/// Japanese breaks between any two characters, but a line starts with no stop.
bool MayStartLine(std::string_view character) {
  for (const std::string_view stop : {"。", "、", "）", "」"}) {
    if (character == stop) return false;
  }
  return true;
}

// Fills a line character by character, measuring the whole line again each time. When it would
// grow too wide, the line is pushed and the character that did not fit goes to the next. A
// paragraph with nothing in it still yields one empty line.
std::vector<std::string> Lines(TTF_Font* font, const std::string& text, int width) {
  std::vector<std::string> lines;
  for (const std::string_view paragraph : Split(text, "\n")) {
    std::string line;
    for (size_t start = 0; start < paragraph.size();) {
      // UTF-8 continuation bytes have 10 as their top bits. Stepping over them keeps a character
      // whole: 。 has three bytes, so start moves on by 3.
      size_t end = start + 1;
      while (end < paragraph.size() && (static_cast<unsigned char>(paragraph[end]) & 0xC0) == 0x80) ++end;
      const std::string_view character = paragraph.substr(start, end - start);
      std::string longer = line + std::string(character);
      int longerWidth = 0;
      TTF_SizeUTF8(font, longer.c_str(), &longerWidth, nullptr);
      // An empty line takes even a character wider than the limit, and a closing mark stays on its
      // line, running a little into the margin.
      if (longerWidth > width && !line.empty() && MayStartLine(character)) {
        // A path or an option goes to the next line whole when it can.
        const size_t space = line.rfind(' ');
        const bool isInWord = static_cast<unsigned char>(character[0]) < 0x80;
        // The space must lie past the first quarter, lest a long path leave a nearly empty line
        // behind: in a line of 40 bytes, a space at byte 10 is ignored and one at byte 11 is used.
        const bool isAtSpace = isInWord && space != std::string::npos && space > line.size() / 4;
        longer = (isAtSpace ? line.substr(space + 1) : "") + std::string(character);
        lines.push_back(isAtSpace ? line.substr(0, space) : line);
        line.clear();
      }
      line = std::move(longer);
      start = end;
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

void DrawText(SDL_Renderer* renderer, TTF_Font* font, const std::string& text, SDL_Color color, int x, int y) {
  if (text.empty()) return;
  const Owned<SDL_Surface> surface(TTF_RenderUTF8_Blended(font, text.c_str(), color));
  const Owned<SDL_Texture> texture(surface ? SDL_CreateTextureFromSurface(renderer, surface.get()) : nullptr);
  if (!texture) return;
  const SDL_Rect area{x, y, surface->w, surface->h};
  SDL_RenderCopy(renderer, texture.get(), nullptr, &area);
}

bool ShowOwnWindow(const std::string& title, const std::string& text, const std::filesystem::path& fontFile) {
  if (TTF_Init() != 0) return false;
  const Owned<TTF_Font> font(TTF_OpenFont(fontFile.c_str(), kFontSize));
  if (!font) return false;
  const std::vector<std::string> lines = Lines(font.get(), text, kWidth - 2 * kMargin);
  // Three lines give 32 + 96 + 32 + 48 + 32 = 240, which puts the button's top at 160, one margin
  // below the text.
  const int height = kMargin + static_cast<int>(lines.size()) * kLineHeight + kMargin + kButtonHeight + kMargin;
  const Owned<SDL_Window> window(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, kWidth,
                                                  height, SDL_WINDOW_ALWAYS_ON_TOP));
  // Declared after the window, so that it is destroyed before it.
  const Owned<SDL_Renderer> renderer(window ? SDL_CreateRenderer(window.get(), -1, 0) : nullptr);
  if (!renderer) return false;
  const SDL_Rect button{(kWidth - kButtonWidth) / 2, height - kMargin - kButtonHeight, kButtonWidth, kButtonHeight};

  const auto draw = [&] {
    SDL_SetRenderDrawColor(renderer.get(), kSea.r, kSea.g, kSea.b, kSea.a);
    SDL_RenderClear(renderer.get());
    for (size_t i = 0; i < lines.size(); ++i) {
      DrawText(renderer.get(), font.get(), lines[i], kFoam, kMargin, kMargin + static_cast<int>(i) * kLineHeight);
    }
    SDL_SetRenderDrawColor(renderer.get(), kSand.r, kSand.g, kSand.b, kSand.a);
    SDL_RenderFillRect(renderer.get(), &button);
    const std::string label = "とじる";
    int labelWidth = 0;
    int labelHeight = 0;
    TTF_SizeUTF8(font.get(), label.c_str(), &labelWidth, &labelHeight);
    DrawText(renderer.get(), font.get(), label, kInk, button.x + (button.w - labelWidth) / 2,
             button.y + (button.h - labelHeight) / 2);
    SDL_RenderPresent(renderer.get());
  };
  draw();
  SDL_RaiseWindow(window.get());
  for (SDL_Event event; SDL_WaitEvent(&event);) {
    if (event.type == SDL_QUIT) break;
    // SDL_QUIT follows only when the last window closes, so with another window open this event is
    // the one that tells.
    if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) break;
    if (event.type == SDL_KEYDOWN) {
      const SDL_Keycode key = event.key.keysym.sym;
      if (key == SDLK_RETURN || key == SDLK_KP_ENTER || key == SDLK_ESCAPE || key == SDLK_SPACE) break;
    }
    if (event.type == SDL_MOUSEBUTTONUP) {
      const SDL_Point point{event.button.x, event.button.y};
      if (SDL_PointInRect(&point, &button)) break;
    }
    if (event.type == SDL_WINDOWEVENT) draw();
  }
  return true;
}

}  // namespace

void ShowNotice(const std::string& title, const std::string& text, const std::filesystem::path& fontFile) {
  // This hint and the choice of driver are read when video starts, so both must come before it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SkipUnreachableCompositor();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  if (driver != "dummy" && driver != "offscreen" && !ShowOwnWindow(title, text, fontFile)) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
  }
  TTF_Quit();
  // SDL counts these calls, so video that was already running before the notice stays up.
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace urchin
