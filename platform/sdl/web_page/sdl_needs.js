// sdl_needs.js -- the parts of emscripten's own JavaScript that SDL2's audio calls from its inline
// JavaScript, where the linker cannot see them: the audio context resumed at the player's first
// click or key, and calls of C function pointers.
mergeInto(LibraryManager.library, {
  quarvex_sdl_needs: function () {},
  quarvex_sdl_needs__deps: ['$autoResumeAudioContext', '$dynCall'],
});
