// The application's "now" for the pages: the data manager's clock (which tests can fix), so
// that the pages never read the system clock themselves.
//
// Not a shared library script on purpose: only a script imported per document sees the context
// objects, here `dm`. Where there is no data manager (stand-in tests, the report engine), the
// system clock answers.

function now() {
    if (typeof dm !== "undefined" && dm !== null && typeof dm.currentDateTime === "function")
        return dm.currentDateTime()
    return new Date()
}
