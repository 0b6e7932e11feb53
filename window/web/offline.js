// Appended to the page's script: registers the service worker that keeps the site for use
// offline, once the window runs and the page has loaded all it needs, and only then lets a
// newer version of the site take over for the next load.
(function () {
  if (!("serviceWorker" in navigator)) return;
  const loaded = new Promise((resolve) => window.addEventListener("load", resolve));
  const running = new Promise((resolve) => addOnPostRun(resolve));
  Promise.all([loaded, running])
      .then(() => navigator.serviceWorker.register("service-worker.js"))
      .then((registration) => {
        const offer = (worker) => {
          if (!worker) return;
          const ask = () => {
            if (worker.state === "installed") worker.postMessage("take-over");
          };
          worker.addEventListener("statechange", ask);
          ask();
        };
        offer(registration.waiting);
        offer(registration.installing);
        registration.addEventListener("updatefound", () => offer(registration.installing));
      })
      // Without it the page works as before, only not offline.
      .catch((error) => console.warn("No offline copy:", error));
})();
