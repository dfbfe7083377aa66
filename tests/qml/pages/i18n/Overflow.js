.pragma library
// The overflow check of the translated pages: every page of the main window's registry shown
// in turn, every visible Text and button label measured against its box.

.import "../../common/PageTest.js" as PageTest

function isStack(item) {
    return item && item.push !== undefined && item.pop !== undefined && item.depth !== undefined
}

function isPage(item) {
    return item && item.width !== undefined && item.visible !== undefined && item.width >= 200
            && item.height >= 100 && item.toString().indexOf("Animation") === -1
}

// A short name of a page: its objectName or header, and its type.
function pageName(item) {
    var type = item.toString().split("(")[0].replace(/_QMLTYPE_\d+|_QML_\d+/, "")
    var label = item.objectName || item.header3Text || ""
    return label ? type + " \"" + label + "\"" : type
}

function isHiddenFrame(item) {
    var kids = PageTest.childrenOf(item)
    if (item.visible || kids.length === 0)
        return false
    for (var i = 0; i < kids.length; ++i)
        if (!isPage(kids[i]) || kids[i].visible)
            return false
    return true
}

// The first registry page of a type ("TitrationSummary").
function pageOfType(window, type) {
    var pages = registryPages(window)
    for (var i = 0; i < pages.length; ++i)
        if (pageName(pages[i].page).split(" ")[0] === type)
            return pages[i]
    return null
}

// Every page of the registry: { page, stack } with the stack that shows it (null: shown by
// making it visible, with its frame).
function registryPages(window) {
    var pages = []
    var top = PageTest.childrenOf(window.contentItem)
    for (var i = 0; i < top.length; ++i) {
        var c = top[i]
        if (isStack(c)) {
            var kids = PageTest.childrenOf(c)
            for (var k = 0; k < kids.length; ++k)
                if (kids[k] !== c.contentItem && isPage(kids[k]))
                    pages.push({ page: kids[k], stack: c, frame: null })
        } else if (isHiddenFrame(c)) {
            // a hidden frame of hidden pages (the full-screen run screens)
            var shownIn = PageTest.childrenOf(c)
            for (var f = 0; f < shownIn.length; ++f)
                pages.push({ page: shownIn[f], stack: null, frame: c })
        } else if (c.width === 640 && c.height === 480 && !c.objectName && PageTest.childrenOf(c).length === 2) {
            // the popup frame: backdrop and container of the popups
            var container = PageTest.childrenOf(c)[1]
            var popups = PageTest.childrenOf(container)
            for (var p = 0; p < popups.length; ++p)
                if (isPage(popups[p]))
                    pages.push({ page: popups[p], stack: null, frame: c })
        } else if (isPage(c) && c.objectName !== "sideBar") {
            pages.push({ page: c, stack: null, frame: null })
        }
    }
    return pages
}

// Shows a page; returns the function that puts things back.
function show(window, entry) {
    var page = entry.page
    if (entry.stack) {
        var stack = entry.stack
        var stackWasVisible = stack.visible
        var stackZ = stack.z
        stack.visible = true
        stack.z = 500
        var pushed = false
        if (stack.currentItem !== page && !stack.find(function (item) { return item === page })) {
            stack.push(page)
            pushed = true
        }
        return function () {
            if (pushed && stack.currentItem === page)
                stack.pop()
            stack.visible = stackWasVisible
            stack.z = stackZ
        }
    }
    var wasVisible = page.visible
    var frameWasVisible = entry.frame ? entry.frame.visible : false
    var z = page.z
    var frameOpacity = entry.frame ? entry.frame.opacity : 1
    var frameScale = entry.frame ? entry.frame.scale : 1
    if (entry.frame) {
        entry.frame.visible = true
        entry.frame.opacity = 1
        entry.frame.scale = 1
    }
    page.visible = true
    page.z = 1000
    return function () {
        page.visible = wasVisible
        page.z = z
        if (entry.frame) {
            entry.frame.visible = frameWasVisible
            entry.frame.opacity = frameOpacity
            entry.frame.scale = frameScale
        }
    }
}

function isText(o) {
    return o && typeof o.text === "string" && o.contentWidth !== undefined && o.elide !== undefined
            && o.wrapMode !== undefined && o.truncated !== undefined
}

function shown(o) {
    for (var p = o; p; p = p.parent)
        if (p.opacity === 0)
            return false
    return o.visible && o.width > 0
}

// Where the painted text lies, horizontally, in its parent's coordinates; with `padded`, its
// paddings counted.
function paintedSpan(t, padded) {
    var lp = padded ? t.leftPadding || 0 : 0, rp = padded ? t.rightPadding || 0 : 0
    var w = t.width - lp - rp, cw = t.contentWidth
    var align = t.effectiveHorizontalAlignment !== undefined ? t.effectiveHorizontalAlignment : t.horizontalAlignment
    var left = t.x + lp
    if (align & 2 /* AlignRight */)
        left = t.x + lp + w - cw
    else if (align & 4 /* AlignHCenter */)
        left = t.x + lp + (w - cw) / 2
    return { left: left, right: left + cw }
}

// The texts of a page that are elided: the page or its component elides them on purpose
// (elide set), so they are listed but are no overflow.
// Captions (FitText) that had to break a word, and texts wrapped anywhere over several lines,
// are listed too: they may break inside a word, and a shorter translation reads better.
function elided(page, name) {
    return PageTest.findAll(page, null, function (o) {
        return isText(o) && shown(o) && ((o.truncated && o.elide !== 0)
                                         || (o.fitWidth !== undefined && o.wrapMode === 4 /* WrapAtWordBoundaryOrAnywhere */ && o.lineCount > 1)
                                         || (o.wrapMode === 3 /* WrapAnywhere */ && o.lineCount > 1))
    }).map(function (t) { return name + ": \"" + t.text + "\" " + (t.truncated ? "elided" : "broken inside a word") })
}

// The overflows of the visible texts of a page, as 'page: "text" what'. A text that neither
// wraps nor clips may run past its own width into free room; it overflows when it leaves its
// parent (the button, row or frame it sits in) or the screen. A text that wraps or clips must
// fit its own box; an elided or cut text is reported as such.
function overflows(window, page, name) {
    var found = []
    var texts = PageTest.findAll(page, null, function (o) { return isText(o) && shown(o) && o.text.trim() !== "" })
    for (var i = 0; i < texts.length; ++i) {
        var t = texts[i]
        var what = []
        var wraps = t.wrapMode !== 0 /* Text.NoWrap */
        if (t.truncated && t.elide === 0 /* Text.ElideNone */)
            what.push("cut after " + t.lineCount + " line(s)")
        if ((wraps || t.clip) && t.contentWidth > t.width + 1.5)
            what.push("width " + Math.round(t.contentWidth) + " > " + Math.round(t.width))
        if ((wraps || t.clip) && t.lineCount > 1 && t.contentHeight > t.height + 2)
            what.push("height " + Math.round(t.contentHeight) + " > " + Math.round(t.height))
        var span = paintedSpan(t)
        var box = t.parent
        if (!t.truncated && box && box.width > 0 && (span.left < -2 || span.right > box.width + 2))
            what.push("outside its box (" + Math.round(span.left) + ".." + Math.round(span.right) + " of " + Math.round(box.width) + ")")
        // What runs on past its box is still cut where an item around it clips (a scrolled
        // view): across, the painted text must be shown whole.
        var across = box && !t.truncated ? shownRect(box, span.left, t.y, span.right - span.left, Math.max(2, t.height)) : null
        if (across && across.right - across.left < span.right - span.left - 2)
            what.push("cut by a clipping item (" + Math.round(across.right - across.left) + " of " + Math.round(span.right - span.left) + " shown)")
        var onScreen = box ? box.mapToItem(window.contentItem, span.left, 0) : { x: 0 }
        if (page.width <= 640 && (onScreen.x < -1 || onScreen.x + (span.right - span.left) > 641))
            what.push("beyond the screen's edge")
        if (what.length > 0)
            found.push(name + ": \"" + t.text.replace(/\n/g, "\\n") + "\" " + what.join(", "))
    }
    return found
}

// Where the painted text lies, vertically, in its parent's coordinates.
function paintedRows(t) {
    var h = t.height, ch = t.contentHeight
    var valign = t.verticalAlignment
    var top = t.y
    if (valign & 0x40 /* AlignBottom */)
        top = t.y + h - ch
    else if (valign & 0x80 /* AlignVCenter */)
        top = t.y + (h - ch) / 2
    return { top: top, bottom: top + ch }
}

// Texts of one box that are drawn over each other (a value run over its label), as
// 'page: "text" over "text"'.
function overlaps(page, name) {
    var found = []
    var texts = PageTest.findAll(page, null, function (o) { return isText(o) && shown(o) && o.text.trim() !== "" })
    for (var i = 0; i < texts.length; ++i) {
        for (var k = i + 1; k < texts.length; ++k) {
            var a = texts[i], b = texts[k]
            // (the same text twice in one place is a drawn shadow or outline)
            if (a.parent !== b.parent || a.parent === null || a.text === b.text)
                continue
            var ah = paintedSpan(a), bh = paintedSpan(b)
            var av = paintedRows(a), bv = paintedRows(b)
            var across = Math.min(ah.right, bh.right) - Math.max(ah.left, bh.left)
            var down = Math.min(av.bottom, bv.bottom) - Math.max(av.top, bv.top)
            if (across > 1.5 && down > 1.5)
                found.push(name + ": \"" + a.text.replace(/\n/g, "\\n") + "\" over \"" + b.text.replace(/\n/g, "\\n") + "\"")
        }
    }
    return found
}

// The part of `item`'s rectangle (x, y, w, h in its own coordinates) that is shown, in the
// window's coordinates: cut by every clipping item around it. Null when none of it is shown.
function shownRect(item, x, y, w, h) {
    var at = item.mapToItem(null, x, y)
    var r = { left: at.x, top: at.y, right: at.x + w, bottom: at.y + h }
    for (var a = item; a; a = a.parent) {
        if (!a.clip)
            continue
        var c = a.mapToItem(null, 0, 0)
        r = { left: Math.max(r.left, c.x), top: Math.max(r.top, c.y),
              right: Math.min(r.right, c.x + a.width), bottom: Math.min(r.bottom, c.y + a.height) }
    }
    return r.right - r.left > 1.5 && r.bottom - r.top > 1.5 ? r : null
}

function isIcon(o) {
    return o && o.source !== undefined && o.paintedWidth !== undefined && o.fillMode !== undefined
            && o.width > 0 && o.width <= 80 && o.height <= 80 && String(o.source) !== ""
}

function within(o, ancestor) {
    for (var p = o; p; p = p.parent)
        if (p === ancestor)
            return true
    return false
}

// Texts of a page drawn over another text of another item (a label run under an option, a
// drop-down or a button) or over an icon (a button's label under its image), as
// 'page: "text" over "text"' and 'page: "text" under an icon (file)'. Only what is shown counts:
// a row scrolled out of its view is not. With `margin`, two texts side by side must also stand
// twice that far apart (a label run up to its value).
function covered(page, name, margin) {
    var apart = margin || 0
    var found = []
    var texts = PageTest.findAll(page, null, function (o) { return isText(o) && shown(o) && o.text.trim() !== "" })
    // The band the glyphs take: a line's box less the room above and below its letters (a
    // CJK face's lines are much taller than its letters).
    var rects = texts.map(function (t) {
        var span = paintedSpan(t, true), rows = paintedRows(t)
        var lines = Math.max(1, t.lineCount)
        var size = t.fontInfo && t.fontInfo.pixelSize > 0 ? t.fontInfo.pixelSize : t.font.pixelSize
        var inset = Math.max(0, ((rows.bottom - rows.top) / lines - size) / 2)
        return t.parent ? shownRect(t.parent, span.left, rows.top + inset, span.right - span.left,
                                    rows.bottom - rows.top - 2 * inset) : null
    })
    var across = function (a, b) {
        return Math.min(a.right, b.right) - Math.max(a.left, b.left) > 1.5
                && Math.min(a.bottom, b.bottom) - Math.max(a.top, b.top) > 1.5
    }
    var widened = function (r) {
        return { left: r.left - apart, top: r.top, right: r.right + apart, bottom: r.bottom }
    }
    for (var i = 0; i < texts.length; ++i) {
        for (var k = i + 1; k < texts.length; ++k) {
            var a = texts[i], b = texts[k]
            // (one box's texts are overlaps(); the same text twice is a shadow)
            if (!rects[i] || !rects[k] || a.parent === b.parent || a.text === b.text || within(a, b) || within(b, a))
                continue
            if (across(widened(rects[i]), widened(rects[k])))
                found.push(name + ": \"" + a.text.replace(/\n/g, "\\n") + "\" over \"" + b.text.replace(/\n/g, "\\n") + "\"")
        }
    }
    var icons = PageTest.findAll(page, null, function (o) { return isIcon(o) && shown(o) })
    for (var n = 0; n < icons.length; ++n) {
        var icon = icons[n]
        var pw = icon.paintedWidth > 0 ? icon.paintedWidth : icon.width
        var ph = icon.paintedHeight > 0 ? icon.paintedHeight : icon.height
        var r = shownRect(icon, (icon.width - pw) / 2, (icon.height - ph) / 2, pw, ph)
        if (!r)
            continue
        for (var j = 0; j < texts.length; ++j)
            if (rects[j] && !within(texts[j], icon) && !within(icon, texts[j]) && across(r, rects[j]))
                found.push(name + ": \"" + texts[j].text.replace(/\n/g, "\\n") + "\" under an icon ("
                           + String(icon.source).split("/").pop() + ")")
    }
    return found
}

// Row labels of a page ("Export to:", "Export by:") that read alike, as 'page: "text" twice': two
// rows that say the same say nothing of which is which.
function twinLabels(page, name) {
    var labels = PageTest.findAll(page, null, function (o) {
        return isText(o) && shown(o) && /:\s*$/.test(o.text) && o.text.trim().length > 1
    })
    var seen = {}
    var found = []
    for (var i = 0; i < labels.length; ++i) {
        var text = labels[i].text.trim()
        if (seen[text] === 1)
            found.push(name + ": \"" + text + "\" twice")
        seen[text] = (seen[text] || 0) + 1
    }
    return found
}

// Shows every page in turn in `language`; returns the list of overflows.
function checkAll(test, window, selector, language) {
    selector.updateLanguage(language)
    var pages = registryPages(window)
    test.verify(pages.length > 100, "the registry's pages: " + pages.length)
    var found = []
    for (var i = 0; i < pages.length; ++i) {
        var restore = show(window, pages[i])
        PageTest.frameDrawn(test, window)
        var name = pageName(pages[i].page)
        found = found.concat(overflows(window, pages[i].page, name))
        var cut = elided(pages[i].page, name)
        for (var c = 0; c < cut.length; ++c)
            console.log("note: " + cut[c])
        restore()
    }
    return found
}
