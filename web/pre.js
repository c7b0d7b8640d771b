// The page's side of the browser build, run before the game starts.
// Saves and replays live in the browser's IndexedDB, mounted at /save: read back before
// main() runs, written back after each save (files_host_web.cpp) and when the page goes.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/save');
  FS.mount(IDBFS, {}, '/save');
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.warn('saves: the browser storage cannot be read (' + err + '); starting without them');
    removeRunDependency('saves');
  });
});

// One write-back at a time; one asked for meanwhile runs after it, so the last state lands.
Module.qvPersist = (function () {
  var running = false, again = false;
  function persist() {
    if (running) { again = true; return; }
    running = true;
    FS.syncfs(false, function (err) {
      running = false;
      if (err) console.warn('saves: the browser storage cannot be written (' + err + ')');
      else Module.savesWritten = (Module.savesWritten || 0) + 1;
      if (again) { again = false; persist(); }
    });
  }
  return persist;
})();
addEventListener('pagehide', function () { Module.qvPersist(); });
