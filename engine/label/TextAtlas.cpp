#include "engine/label/TextAtlas.h"

#include <algorithm>
#include <vector>

namespace engine::textatlas {

namespace {

constexpr int kPageSide = 1024;
constexpr int kMargin = 2;
constexpr int kShelfStep = 8;      // shelf heights are multiples of this
constexpr int kLargestText = 256;  // on either side; larger texts keep their own texture
constexpr std::size_t kMaxPages = 8;

// Free runs of a shelf, by x.
struct Span {
    int x, width;
};

struct Shelf {
    int y, height;
    std::vector<Span> free;
};

struct Page {
    RefPtr<Texture2D> texture;
    std::vector<Shelf> shelves;
    int nextY = 0;  // where the next shelf goes
};

std::vector<Page>& pages() {
    // Made once and never destroyed: labels may outlive static destruction order.
    static auto* all = new std::vector<Page>();
    return *all;
}

// Takes a run of `width` from a shelf whose height fits; the room's x, or -1.
int takeSpan(Shelf& shelf, int width) {
    for (auto span = shelf.free.begin(); span != shelf.free.end(); ++span) {
        if (span->width < width) continue;
        const int x = span->x;
        span->x += width;
        span->width -= width;
        if (span->width == 0) shelf.free.erase(span);
        return x;
    }
    return -1;
}

// Finds room of the size on a page; false when the page is full.
bool place(Page& page, int width, int height, Rect& room) {
    for (Shelf& shelf : page.shelves) {
        // A shelf up to half as tall again serves, so few heights share few shelves.
        if (shelf.height < height || shelf.height > height + height / 2) continue;
        const int x = takeSpan(shelf, width);
        if (x >= 0) {
            room = Rect(static_cast<float>(x), static_cast<float>(shelf.y), static_cast<float>(width),
                        static_cast<float>(shelf.height));
            return true;
        }
    }
    if (page.nextY + height > kPageSide) return false;
    page.shelves.push_back({page.nextY, height, {{width, kPageSide - width}}});
    room = Rect(0, static_cast<float>(page.nextY), static_cast<float>(width), static_cast<float>(height));
    page.nextY += height;
    return true;
}

Page* newPage() {
    if (pages().size() == kMaxPages) return nullptr;
    // White everywhere, clear: filtering at a text's edge blends towards its own colour.
    std::vector<unsigned char> pixels(std::size_t(kPageSide) * kPageSide * 4, 255);
    for (std::size_t i = 3; i < pixels.size(); i += 4) pixels[i] = 0;
    Page page;
    page.texture = makeRef<Texture2D>();
    if (!page.texture->initWithData(pixels.data(), kPageSide, kPageSide)) return nullptr;
    pages().push_back(std::move(page));
    return &pages().back();
}

// The room's pixels: the text in white with its coverage as alpha, inside a clear margin.
std::vector<unsigned char> roomPixels(const TextBitmap& bitmap, const Rect& room) {
    const int width = static_cast<int>(room.size.width), height = static_cast<int>(room.size.height);
    std::vector<unsigned char> rgba(std::size_t(width) * height * 4, 255);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const int tx = x - kMargin, ty = y - kMargin;
            const bool inText = tx >= 0 && ty >= 0 && tx < bitmap.width && ty < bitmap.height;
            rgba[(std::size_t(y) * width + x) * 4 + 3] = inText ? bitmap.alpha[std::size_t(ty) * bitmap.width + tx] : 0;
        }
    return rgba;
}

}  // namespace

bool add(const TextBitmap& bitmap, Slot& slot) {
    remove(slot);
    if (bitmap.width <= 0 || bitmap.height <= 0 || bitmap.width > kLargestText || bitmap.height > kLargestText)
        return false;
    const int width = bitmap.width + 2 * kMargin;
    const int height = (bitmap.height + 2 * kMargin + kShelfStep - 1) / kShelfStep * kShelfStep;
    Page* page = nullptr;
    Rect room;
    for (Page& candidate : pages())
        if (place(candidate, width, height, room)) {
            page = &candidate;
            break;
        }
    if (!page && (page = newPage()) != nullptr && !place(*page, width, height, room)) page = nullptr;
    if (!page) return false;
    const std::vector<unsigned char> rgba = roomPixels(bitmap, room);
    page->texture->updatePixels(static_cast<int>(room.origin.x), static_cast<int>(room.origin.y),
                                static_cast<int>(room.size.width), static_cast<int>(room.size.height), rgba.data());
    slot.page = page->texture;
    slot.room = room;
    slot.rect = Rect(room.origin.x + kMargin, room.origin.y + kMargin, static_cast<float>(bitmap.width),
                     static_cast<float>(bitmap.height));
    return true;
}

void remove(Slot& slot) {
    if (!slot.page) return;
    for (Page& page : pages()) {
        if (page.texture.get() != slot.page.get()) continue;
        const int y = static_cast<int>(slot.room.origin.y);
        auto shelf = std::find_if(page.shelves.begin(), page.shelves.end(), [y](const Shelf& s) { return s.y == y; });
        if (shelf == page.shelves.end()) break;
        const Span given{static_cast<int>(slot.room.origin.x), static_cast<int>(slot.room.size.width)};
        auto at = std::lower_bound(shelf->free.begin(), shelf->free.end(), given.x,
                                   [](const Span& s, int x) { return s.x < x; });
        at = shelf->free.insert(at, given);
        // Joins the run with its neighbours.
        if (at + 1 != shelf->free.end() && at->x + at->width == (at + 1)->x) {
            at->width += (at + 1)->width;
            shelf->free.erase(at + 1);
        }
        if (at != shelf->free.begin() && (at - 1)->x + (at - 1)->width == at->x) {
            (at - 1)->width += at->width;
            shelf->free.erase(at);
        }
        // The top shelf, empty again, gives its height back for shelves of any height.
        const bool empty = shelf->free.size() == 1 && shelf->free.front().width == kPageSide;
        if (empty && shelf + 1 == page.shelves.end()) {
            page.nextY = shelf->y;
            page.shelves.pop_back();
        }
        break;
    }
    slot = Slot();
}

std::size_t pageCount() { return pages().size(); }

}  // namespace engine::textatlas
