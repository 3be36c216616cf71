# Form 8615
form 34
print 8615
title Form 8615
plain N
limit 1
block 140
fields 27
