#include "TextBox.h"

#include <pango/pangocairo.h>

#include <algorithm>

namespace {

const char* familyOf(TextLanguage language) {
    switch (language) {
        case TextLanguage::TraditionalChinese:
            return "Noto Sans CJK TC";
        case TextLanguage::SimplifiedChinese:
            return "Noto Sans CJK SC";
        case TextLanguage::Latin:
            return "DejaVu Sans";
        case TextLanguage::English:
            // Rounded strokes like the art's outlines; the game's English labels use it too.
            return "Quicksand";
        case TextLanguage::Japanese:
            break;
    }
    return "Noto Sans CJK JP";
}

const char* languageTag(TextLanguage language) {
    switch (language) {
        case TextLanguage::TraditionalChinese:
            return "zh-tw";
        case TextLanguage::SimplifiedChinese:
            return "zh-cn";
        case TextLanguage::Latin:
        case TextLanguage::English:
            return "en";
        case TextLanguage::Japanese:
            break;
    }
    return "ja";
}

// Builds a layout on the canvas context; the caller unrefs it.
PangoLayout* makeLayout(cairo_t* cr, const std::string& markup, const TextStyle& style, double size,
                        double wrapWidth) {
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoContext* context = pango_layout_get_context(layout);
    pango_context_set_language(context, pango_language_from_string(languageTag(style.myLanguage)));
    PangoFontDescription* font = pango_font_description_new();
    pango_font_description_set_family(font, familyOf(style.myLanguage));
    pango_font_description_set_weight(font, style.myBold ? PANGO_WEIGHT_BOLD : PANGO_WEIGHT_NORMAL);
    pango_font_description_set_absolute_size(font, size * PANGO_SCALE);
    pango_layout_set_font_description(layout, font);
    pango_font_description_free(font);
    pango_layout_set_markup(layout, markup.c_str(), -1);
    PangoAttrList* attrs = pango_layout_get_attributes(layout);
    if (attrs == nullptr) {
        attrs = pango_attr_list_new();
        pango_layout_set_attributes(layout, attrs);
        pango_attr_list_unref(attrs);
        attrs = pango_layout_get_attributes(layout);
    }
    pango_attr_list_insert_before(
        attrs, pango_attr_language_new(pango_language_from_string(languageTag(style.myLanguage))));
    pango_layout_set_line_spacing(layout, static_cast<float>(style.myLineSpacing));
    if (wrapWidth > 0.0) {
        pango_layout_set_width(layout, static_cast<int>(wrapWidth * PANGO_SCALE));
        // English breaks only between words: a word too long for the line makes the text
        // smaller instead of being split. CJK text breaks between any two characters.
        pango_layout_set_wrap(layout, style.myLanguage == TextLanguage::English
                                          ? PANGO_WRAP_WORD
                                          : PANGO_WRAP_WORD_CHAR);
    }
    const PangoAlignment align = style.myAlign == 0   ? PANGO_ALIGN_LEFT
                                 : style.myAlign == 2 ? PANGO_ALIGN_RIGHT
                                                      : PANGO_ALIGN_CENTER;
    pango_layout_set_alignment(layout, align);
    pango_cairo_update_layout(cr, layout);
    return layout;
}

// Texts up to this many letters are captions (names, button words), not sentences.
constexpr long kCaptionLetters = 12;
// Below this no text is drawn at all: the box is too small for its words.
constexpr double kSmallestSize = 9.0;

// Draws the markup at the largest size from the style's down to `lowest` at which its inked
// pixels fit the box (on one line when `oneLine`); false when no size fits.
bool drawLargestFit(const Canvas& canvas, const std::string& markup, double x, double y, double w,
                    double h, const TextStyle& style, double lowest, bool oneLine, TextFit* fit) {
    cairo_t* cr = canvas.cr();
    const double pad = style.myOutlineWidth;
    const double innerW = w - 2.0 * pad;
    const double innerH = h - 2.0 * pad;
    for (double size = style.mySize; size >= lowest; size -= 1.0) {
        PangoLayout* layout = makeLayout(cr, markup, style, size, innerW);
        const int lines = pango_layout_get_line_count(layout);
        if (oneLine && lines > 1) {
            g_object_unref(layout);
            continue;
        }
        PangoRectangle ink;
        PangoRectangle logical;
        pango_layout_get_pixel_extents(layout, &ink, &logical);
        // Fit the inked pixels, not the font's line box: CJK faces reserve almost half an em
        // of leading that would otherwise make short captions needlessly small.
        const double lw =
            std::max(static_cast<double>(logical.width), static_cast<double>(ink.x + ink.width));
        const double inkTop = ink.y;
        const double inkH = ink.height;
        const bool fits = lw <= innerW + 0.5 && inkH <= innerH + 0.5 && ink.x >= -1;
        if (!fits) {
            g_object_unref(layout);
            continue;
        }
        // Layout origin such that the ink lands inside the box at the requested alignment.
        double ty = y + pad - inkTop;
        if (style.myVAlign == 1) {
            ty = y + (h - inkH) / 2.0 - inkTop;
        } else if (style.myVAlign == 2) {
            ty = y + h - pad - inkH - inkTop;
        }
        cairo_save(cr);
        cairo_rectangle(cr, x, y, w, h);
        cairo_clip(cr);
        cairo_move_to(cr, x + pad, ty);
        if (style.myOutline.myA > 0.0 && style.myOutlineWidth > 0.0) {
            pango_cairo_layout_path(cr, layout);
            canvas.setColor(style.myOutline);
            cairo_set_line_width(cr, style.myOutlineWidth * 2.0);
            cairo_stroke(cr);
            cairo_move_to(cr, x + pad, ty);
        }
        canvas.setColor(style.myFill);
        pango_cairo_show_layout(cr, layout);
        cairo_restore(cr);
        g_object_unref(layout);
        if (fit != nullptr) {
            fit->mySize = size;
            fit->myLines = lines;
        }
        return true;
    }
    return false;
}

}  // namespace

bool TextBox::draw(const Canvas& canvas, const std::string& markup, double x, double y, double w,
                   double h, const TextStyle& style, TextFit* fit) {
    // A short caption is kept on one line while it can stay at least 60% of its size: a word
    // broken after its third letter reads as two words. Past that it wraps like a sentence
    // (at whatever size is largest, one line or more) rather than go missing.
    const long letters =
        std::count_if(markup.begin(), markup.end(), [](char ch) { return (ch & 0xC0) != 0x80; });
    const bool caption = markup.find('\n') == std::string::npos && letters <= kCaptionLetters;
    const double oneLineDown = std::min(style.mySize, std::max(12.0, style.mySize * 0.6));
    if (caption && drawLargestFit(canvas, markup, x, y, w, h, style, oneLineDown, true, fit)) {
        return true;
    }
    return drawLargestFit(canvas, markup, x, y, w, h, style, kSmallestSize, false, fit);
}

void TextBox::measure(const std::string& markup, const TextStyle& style, double maxWidth,
                      double& outWidth, double& outHeight) {
    // The tiny surface only supplies a cairo context; nothing is painted on it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 4, 4);
    cairo_t* cr = cairo_create(surface);
    PangoLayout* layout = makeLayout(cr, markup, style, style.mySize, maxWidth);
    PangoRectangle logical;
    // This is the logical box with its leading, not the ink that draw fits, and the size is not
    // shrunk.
    pango_layout_get_pixel_extents(layout, nullptr, &logical);
    outWidth = logical.width;
    outHeight = logical.height;
    g_object_unref(layout);
    cairo_destroy(cr);
    cairo_surface_destroy(surface);
}
