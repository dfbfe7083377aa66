.pragma library
// The ten selection slots of the method transfer popups: each slot holds a chosen method's id,
// 0 marks a free slot. A new choice takes the first free slot, so the slot order is the order
// in which the methods are handled.

var size = 10

function create() {
    var slots = []
    for (var i = 0; i < size; ++i)
        slots.push(0)
    return slots
}

// Writes id into the first free slot; false (nothing changed) when every slot is taken.
function insert(slots, id) {
    for (var i = 0; i < size; ++i) {
        if (slots[i] === 0) {
            slots[i] = id
            return true
        }
    }
    return false
}

// Frees the first slot holding id; an id not held changes nothing.
function remove(slots, id) {
    for (var i = 0; i < size; ++i) {
        if (slots[i] == id) {
            slots[i] = 0
            return
        }
    }
}

// The chosen ids in slot order, free slots left out.
function chosen(slots) {
    var ids = []
    for (var i = 0; i < size && i < slots.length; ++i) {
        if (slots[i] !== 0 && slots[i] !== undefined)
            ids.push(slots[i])
    }
    return ids
}
