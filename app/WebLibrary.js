// JavaScript the browser build links (--js-library): what SDL's audio back end calls,
// which emscripten's own SDL port would otherwise bring in.
mergeInto(LibraryManager.library, {
  mz_link_sdl_audio_helpers__deps: ["$autoResumeAudioContext", "$dynCall"],
  mz_link_sdl_audio_helpers: function () {},
});
