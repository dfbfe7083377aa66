#pragma once

// A plain stored property of a table model: a getter, a setter that only stores the value,
// and the model's valueChanged() as change notification (the model emits it when it loads a
// record, so that bindings re-read every field). Use inside a Q_OBJECT class that declares
// the signal valueChanged(); the member is m_<name>, initialised to `init`.
#define VANTREL_PROPERTY(type, name, setter, init)                                    \
    Q_PROPERTY(type name READ name WRITE setter NOTIFY valueChanged)                 \
public:                                                                              \
    type name() const { return m_##name; }                                           \
    void setter(const type &value) { m_##name = value; }                             \
                                                                                     \
private:                                                                             \
    type m_##name = init;
