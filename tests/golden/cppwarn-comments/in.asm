// Block comments nest in rix; cpp ends a comment at the first */ and keeps
// a */ that stands outside any comment.
// rix: a  d                   cpp: a c */ d
        a /* b /* c */ c */ d
// rix: (nothing, the comment is still open)   cpp: e
/* one /* two */
        e
*/
// rix: x  y                   cpp: x */ y
        x */ y
// No warning: comment marks inside literals, and // comments.
        db "/* */", '*/'        // /* nothing
