// Starts the game in the page: checks the browser can run it, fetches the
// game and the assets its screen needs with a progress bar, mounts the
// player's data folder from the browser's storage, and keeps the game
// offline-ready through the service worker.
"use strict";

(function () {
  const texts = {
    en: {
      noWasm: "This browser cannot run the game: it has no WebAssembly.",
      noWebgl: "This browser cannot draw the game: WebGL is switched off or missing.",
      failed: "The game could not be loaded.",
      storage: "This browser keeps no data for this page: your progress will not be kept.",
      turn: "Turn your phone for a larger table.",
    },
    tr: {
      noWasm: "Bu tarayıcı oyunu çalıştıramıyor: WebAssembly desteği yok.",
      noWebgl: "Bu tarayıcı oyunu çizemiyor: WebGL kapalı ya da yok.",
      failed: "Oyun yüklenemedi.",
      storage: "Bu tarayıcı bu sayfa için veri saklamıyor: ilerlemeniz kaydedilmeyecek.",
      turn: "Daha büyük bir masa için telefonunuzu çevirin.",
    },
    ar: {
      noWasm: "لا يستطيع هذا المتصفح تشغيل اللعبة: لا يدعم WebAssembly.",
      noWebgl: "لا يستطيع هذا المتصفح رسم اللعبة: WebGL معطّل أو غير موجود.",
      failed: "تعذّر تحميل اللعبة.",
      storage: "لا يحفظ هذا المتصفح بيانات لهذه الصفحة: لن يُحفظ تقدّمك.",
      turn: "أدر هاتفك لطاولة أكبر.",
    },
  };
  const languages = ["en", "tr", "ar"];
  const asked = new URLSearchParams(location.search).get("lang");
  const browserLanguage = (navigator.language || "en").slice(0, 2).toLowerCase();
  const language = languages.includes(asked) ? asked
                 : languages.includes(browserLanguage) ? browserLanguage : "en";
  const text = texts[language];
  document.documentElement.lang = language;
  document.documentElement.dir = language === "ar" ? "rtl" : "ltr";

  const canvas = document.getElementById("canvas");
  const loading = document.getElementById("loading");
  const fill = document.getElementById("fill");
  const bytes = document.getElementById("bytes");
  document.getElementById("turn").textContent = text.turn;

  function fail(message, detail) {
    document.getElementById("bar").hidden = true;
    bytes.hidden = true;
    const error = document.getElementById("error");
    error.textContent = message;
    error.hidden = false;
    loading.hidden = false;
    if (detail) console.warn(detail);
  }

  let storageRefused = false;
  function sayStorageRefused() {
    if (storageRefused) return;
    storageRefused = true;
    const notice = document.getElementById("notice");
    notice.textContent = text.storage;
    notice.hidden = false;
    setTimeout(() => { notice.hidden = true; }, 8000);
  }

  if (typeof WebAssembly !== "object") return fail(text.noWasm);
  const probe = document.createElement("canvas");
  if (!(probe.getContext("webgl2") || probe.getContext("webgl"))) return fail(text.noWebgl);

  // The picture set the game will choose for this screen (the same rule as
  // its start-up: by height on wide screens, by width on narrow ones).
  function pictureSet() {
    const box = canvas.getBoundingClientRect();
    const ratio = window.devicePixelRatio || 1;
    const width = Math.max(1, Math.floor(box.width * ratio));
    const height = Math.max(1, Math.floor(box.height * ratio));
    const wide = Math.fround(width / height) >= Math.fround(1.7777778);
    const side = wide ? height : width;
    const limits = wide ? [540, 810, 1080] : [960, 1440, 1920];
    const set = 1 + limits.filter((limit) => side > limit).length;
    return set + "x";
  }

  const set = pictureSet();
  const files = ["backgammon.wasm", "core.data", "pictures-" + set + ".data"];
  const loaded = {};
  // The files' sizes, written in by the build: a server that compresses
  // them in transit says only how many bytes it sends.
  const sizes = {/*@SIZES@*/};
  function showProgress() {
    const megabytes = (n) => (n / 1048576).toFixed(1);
    let done = 0;
    let total = 0;
    for (const name of files) {
      done += loaded[name] || 0;
      total += Math.max(sizes[name] || 0, loaded[name] || 0);
    }
    fill.style.width = (total ? Math.min(100, (100 * done) / total) : 0) + "%";
    bytes.textContent = megabytes(done) + " / " + megabytes(total) + " MB";
  }

  async function fetchWithProgress(name) {
    const response = await fetch(name);
    if (!response.ok) throw new Error(name + ": HTTP " + response.status);
    const reader = response.body.getReader();
    const chunks = [];
    let got = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      got += value.length;
      loaded[name] = got;
      showProgress();
    }
    const whole = new Uint8Array(got);
    let at = 0;
    for (const chunk of chunks) {
      whole.set(chunk, at);
      at += chunk.length;
    }
    return whole.buffer;
  }

  function loadScript(src) {
    return new Promise((resolve, reject) => {
      const script = document.createElement("script");
      script.src = src;
      script.onload = resolve;
      script.onerror = () => reject(new Error(src + " did not load"));
      document.body.appendChild(script);
    });
  }

  // The player's documents live in the browser's storage, read in before
  // the game starts; the game stores them after each batch of saves.
  const dataFolder = "/data/";
  function mountDataFolder() {
    const FS = Module.FS;
    FS.mkdir(dataFolder);
    // Without IndexedDB (some private windows) the folder stays in memory:
    // IDBFS would stop the game when it looks for it.
    if (!window.indexedDB) {
      sayStorageRefused();
      return;
    }
    try {
      FS.mount(FS.filesystems.IDBFS, {}, dataFolder);
    } catch (error) {
      sayStorageRefused();
      return;
    }
    Module.addRunDependency("data folder");
    FS.syncfs(true, (error) => {
      if (error) sayStorageRefused();
      Module.removeRunDependency("data folder");
    });
  }

  // A page hidden or left may be killed without another word.
  function storeSavesNow() {
    if (window.Module && Module.calledRun && Module._bg_store_saves_now) Module._bg_store_saves_now();
  }
  document.addEventListener("visibilitychange", () => {
    if (document.visibilityState === "hidden") storeSavesNow();
  });
  window.addEventListener("pagehide", storeSavesNow);

  if ("serviceWorker" in navigator) {
    navigator.serviceWorker.register("sw.js")
      .catch((error) => console.warn("offline play unavailable: " + error));
  }

  // On the first visit no worker serves the page's fetches: the files they
  // brought go into the worker's cache from here, rather than being fetched a
  // second time (later visits fetch through the worker, which keeps what it
  // fetches). A worker that takes the page over while they are under way
  // sees none of them.
  const cacheName = "backgammon-@VERSION@";
  const fetchedPastWorker = "serviceWorker" in navigator && !navigator.serviceWorker.controller;
  function keepForOffline(byName) {
    if (!fetchedPastWorker || !window.caches) return;
    caches.open(cacheName)
      .then((cache) => Promise.all(files.map((name) => cache.put(name, new Response(byName[name])))))
      .catch((error) => console.warn("offline play unavailable: " + error));
  }

  const started = performance.now();
  Promise.all(files.map(fetchWithProgress)).then((buffers) => {
    const byName = {};
    files.forEach((name, i) => { byName[name] = buffers[i]; });
    keepForOffline(byName);
    window.Module = {
      canvas: canvas,
      arguments: ["--data-dir", dataFolder].concat(asked ? ["--language", language] : []),
      wasmBinary: byName["backgammon.wasm"],
      getPreloadedPackage: (name) => byName[name.split("/").pop()],
      preRun: [mountDataFolder],
      onStorageFailure: sayStorageRefused,
      onRuntimeInitialized: () => {
        loading.hidden = true;
        canvas.focus();
        window.bgStartedAfterMs = performance.now() - started;
      },
      onAbort: (what) => fail(text.failed, what),
      print: (line) => console.log(line),
      printErr: (line) => console.warn(line),
    };
    return loadScript("core.js")
      .then(() => loadScript("pictures-" + set + ".js"))
      .then(() => loadScript("backgammon.js"));
  }).catch((error) => fail(text.failed, String(error)));
})();
